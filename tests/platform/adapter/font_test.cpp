/*
 * Checks the glyph table against its reverse lookup: codes are turned into bit rows, and the rows
 * must lead back to the same code. One helper lists the codes that have a drawing, and the tests
 * on uniqueness and spacing both walk that list.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/adapter/font.h"

namespace darv {
namespace {

std::vector<int> DrawnCodes() {
    std::vector<int> codes = {24, 25, 26, 27};
    for (int code = 32; code <= 126; ++code) codes.push_back(code);
    return codes;
}

TEST(FontTest, EveryPrintableCharacterHasItsOwnGlyph) {
    std::map<GlyphRows, int> seen;
    for (int code : DrawnCodes()) {
        const GlyphRows& glyph = Glyph(static_cast<unsigned char>(code));
        if (code != ' ') {
            EXPECT_NE(glyph, GlyphRows{}) << code;
        }
        // emplace leaves an existing entry in place, so on a clash it->second is the earlier code
        // with the same rows. RecogniseGlyph could not tell two such codes apart.
        const auto [it, fresh] = seen.emplace(glyph, code);
        EXPECT_TRUE(fresh) << code << " looks like " << it->second;
        EXPECT_EQ(RecogniseGlyph(glyph), code);
    }
    EXPECT_EQ(Glyph(0), GlyphRows{});
    EXPECT_EQ(Glyph(200), GlyphRows{});
}

TEST(FontTest, GlyphsKeepTheirSpacingAndBaseline) {
    for (int code : DrawnCodes()) {
        const GlyphRows& glyph = Glyph(static_cast<unsigned char>(code));
        // Bit 0 is the rightmost column; keeping it dark leaves a gap between neighbouring
        // characters.
        for (std::uint8_t row : glyph) EXPECT_EQ(row & 0x01, 0) << "last column of " << code;
    }
    for (int code = 'A'; code <= 'Z'; ++code) {
        EXPECT_EQ(Glyph(static_cast<unsigned char>(code))[7], 0) << static_cast<char>(code);
        EXPECT_NE(Glyph(static_cast<unsigned char>(code))[6], 0) << static_cast<char>(code);
    }
    for (char descender : {'g', 'j', 'p', 'q', 'y'}) {
        EXPECT_NE(Glyph(static_cast<unsigned char>(descender))[7], 0) << descender;
    }
}

TEST(FontTest, UnknownPatternsReadAsBlank) {
    EXPECT_EQ(RecogniseGlyph(GlyphRows{}), ' ');
    EXPECT_EQ(RecogniseGlyph(GlyphRows{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), ' ');
}

}  // namespace
}  // namespace darv
