// DARVOLT.PRF: the line the launcher writes and what it accepts back.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "launcher/preferences_file.h"

namespace darv {
namespace {

TEST(PreferencesFile, IsOneLineOfTwoNumbersInNumericOutput) {
    EXPECT_EQ(FormatPreferences({1, 45}), " 1  45 \r\n");
    EXPECT_EQ(FormatPreferences({0, 43}), " 0  43 \r\n");
    EXPECT_EQ(FormatPreferences({-1, 300}), "-1  300 \r\n");
}

TEST(PreferencesFile, ReadsTwoNumbersAsTheyStand) {
    struct Case {
        std::string text;
        std::optional<DisplaySettings> settings;
    };
    const Case kCases[] = {
        {" 1  45 \r\n", DisplaySettings{1, 45}},
        {"0,43", DisplaySettings{0, 43}},
        {"\r\n 1\r\n 39\r\n", DisplaySettings{1, 39}},
        // Values outside the dialogue's range are kept; numbers are rounded.
        {"7 300", DisplaySettings{7, 300}},
        {"-2 -32768", DisplaySettings{-2, -32768}},
        {"1.5 44.4", DisplaySettings{2, 44}},
        {"-0.5 4.45E1", DisplaySettings{-1, 45}},
        // Only the first two items are read.
        {"1 45 anything after", DisplaySettings{1, 45}},
        {"1 45\x1Ajunk", DisplaySettings{1, 45}},
        // Fewer than two numbers, or an item that is not one.
        {"", std::nullopt},
        {" 1 \r\n", std::nullopt},
        {"\x1A 1 45", std::nullopt},
        {"COLOR 45", std::nullopt},
        {"1 4S", std::nullopt},
        {"1;45", std::nullopt},
        // Beyond the 16-bit integers the values are held in.
        {"1 32768", std::nullopt},
        {"1E9 45", std::nullopt},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(ParsePreferences(c.text), c.settings) << c.text;
    }
}

}  // namespace
}  // namespace darv
