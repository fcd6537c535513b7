/*
 * Pins the text form of numbers in both directions: integers and singles written out, and lists of
 * numbers read back as doubles. The writers put a minus sign or a blank in front and one blank
 * behind, and the readers accept that text again. Reading fails as a whole when an item is not a
 * number, while text without items gives an empty list.
 */
#include "platform/text/basic_numbers.h"

#include <gtest/gtest.h>

namespace darv {
namespace {

TEST(FormatInteger, SignOrBlankDigitsAndOneTrailingBlank) {
    const std::pair<int, const char*> cases[] = {
        {7, " 7 "},    {-1, "-1 "},        {0, " 0 "},          {45, " 45 "},
        {-20, "-20 "}, {32767, " 32767 "}, {-32768, "-32768 "},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatInteger(value), text) << value;
}

TEST(FormatSingle, PlainFormUpToSevenDigits) {
    // Plain form holds while seven digits suffice: 1e-7 is .0000001, with seven decimals, and 2/3
    // is rounded in its seventh digit. The zero before the point is left out, and negative zero
    // loses its sign.
    const std::pair<float, const char*> cases[] = {
        {999.0f, " 999 "},
        {1.5f, " 1.5 "},
        {0.5f, " .5 "},
        {-2.25f, "-2.25 "},
        {-0.5f, "-.5 "},
        {0.0f, " 0 "},
        {-0.0f, " 0 "},
        {0.1f, " .1 "},
        {1.0f / 3.0f, " .3333333 "},
        {2.0f / 3.0f, " .6666667 "},
        {1234567.0f, " 1234567 "},
        {-9999999.0f, "-9999999 "},
        {123.4567f, " 123.4567 "},
        {1e-7f, " .0000001 "},
        {0.00125f, " .00125 "},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatSingle(value), text) << value;
}

TEST(FormatSingle, ScaledFormBeyondSevenDigits) {
    // Small values change form by the digits they need, not by size alone: 1.5e-7 is larger than
    // 1e-7 but would take eight decimals, so it is scaled.
    const std::pair<float, const char*> cases[] = {
        {1e7f, " 1E+07 "},       {12345678.0f, " 1.234568E+07 "}, {-12345678.0f, "-1.234568E+07 "},
        {1e-8f, " 1E-08 "},      {1.5e-7f, " 1.5E-07 "},          {3.0e38f, " 3E+38 "},
        {9999999.5f, " 1E+07 "},  // rounds up past seven digits
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatSingle(value), text) << value;
}

TEST(ParseNumbers, ReadsWhatTheWritersWrite) {
    const auto numbers = ParseNumbers(" 1  4  999 -1 \r\n");
    ASSERT_TRUE(numbers);
    EXPECT_EQ(*numbers, (std::vector<double>{1, 4, 999, -1}));

    std::string written;
    // The texts are joined without a separator because each ends in a blank.
    for (float value : {1.5f, 0.5f, -2.25f, 12345678.0f, 1e-8f}) written += FormatSingle(value);
    const auto singles = ParseNumbers(written);
    ASSERT_TRUE(singles);
    ASSERT_EQ(singles->size(), 5u);
    EXPECT_EQ((*singles)[0], 1.5);
    EXPECT_EQ((*singles)[1], 0.5);
    EXPECT_EQ((*singles)[2], -2.25);
    // Seven digits are all that was written: 12345678 became 1.234568E+07, so 12345680 comes back.
    // The three values before it are exact in binary and short in decimal, hence the strict
    // comparison there.
    EXPECT_FLOAT_EQ((*singles)[3], 12345680.0f);
    EXPECT_FLOAT_EQ((*singles)[4], 1e-8f);
}

TEST(ParseNumbers, SeparatorsAndForms) {
    // Blanks around a comma belong to one separator, so " 0 , 43 " has two items and no empty one
    // between. D marks an exponent just as E does: 1D-1 is 0.1.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"1,45", {1, 45}},
        {"1\n45\n", {1, 45}},
        {" 0 , 43 ", {0, 43}},
        {"+3 .5 -.25 5. 1e2 1D-1 2E+01", {3, 0.5, -0.25, 5, 100, 0.1, 20}},
        {"", {}},
        {" \r\n", {}},
        {"7\x1A"
         "garbage",
         {7}},  // DOS end-of-file mark
    };
    for (const auto& [text, expected] : cases) {
        const auto numbers = ParseNumbers(text);
        ASSERT_TRUE(numbers) << text;
        EXPECT_EQ(*numbers, expected) << text;
    }
}

TEST(ParseNumbers, RejectsAnythingThatIsNotANumber) {
    // The C library's strtod takes inf, nan and 0x10, so a reader built on it alone would let
    // these through.
    for (const char* text : {"1 x", "abc", "1.2.3", "-", ".", "1e", "1e+", "--1", "inf", "nan",
                             "0x10", "12a", "1;2"}) {
        EXPECT_FALSE(ParseNumbers(text)) << text;
    }
}

TEST(ParseLeadingNumbers, ReadsOnlyAsManyItemsAsAsked) {
    // What follows the items asked for is never read, whatever it holds.
    const auto numbers = ParseLeadingNumbers(" 1  4  2.5 -1 \r\ntrailing words", 3);
    ASSERT_TRUE(numbers);
    EXPECT_EQ(*numbers, (std::vector<double>{1, 4, 2.5}));
    EXPECT_TRUE(ParseLeadingNumbers("", 0));
    // Too few items, or one of them not a number.
    EXPECT_FALSE(ParseLeadingNumbers("1,2", 3));
    // The end-of-file mark ends the text after the first item, so the 2 and 3 behind it do not
    // count.
    EXPECT_FALSE(ParseLeadingNumbers("1\x1A 2 3", 3));
    EXPECT_FALSE(ParseLeadingNumbers("1 two 3 4", 3));
}

}  // namespace
}  // namespace darv
