/*
 * Checks printing, wrapping, scrolling and reading back of characters, running the same tests in
 * both text modes and in graphics mode. The parameterised fixture puts the adapter into the mode
 * under test, and the tests then use only calls that must behave alike in all three. Separate
 * tests cover what differs: in graphics a character is made of pixels and is recognised from them,
 * while in text it is a byte with a colour attribute beside it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/adapter/adapter.h"

namespace darv {

// Each mode by its name in the test list; in darv itself, beside the type,
// where the test list looks for its printer.
static const char* ModeName(VideoMode mode) {
    // There is no default case, so a compiler that checks enum switches can report a mode added
    // without a name. The names also become part of the test names, which must be unique and may
    // hold only letters, digits and underscores.
    switch (mode) {
        case VideoMode::Text40:
            return "Text40";
        case VideoMode::Text80:
            return "Text80";
        case VideoMode::Graphics:
            return "Graphics";
    }
    return "";
}
static void PrintTo(VideoMode mode, std::ostream* out) {
    *out << ModeName(mode);
}

namespace {

// Reads cell by cell with CharacterAt, so in graphics mode each character is recognised from its
// pixels. Row and column count from 1.
std::string RowText(const Adapter& adapter, int row, int firstColumn, int count) {
    std::string text;
    for (int column = firstColumn; column < firstColumn + count; ++column) {
        text += static_cast<char>(adapter.CharacterAt(row, column));
    }
    return text;
}

class TextScreenTest : public ::testing::TestWithParam<VideoMode> {
protected:
    void SetUp() override {
        if (GetParam() == VideoMode::Graphics) {
            adapter.SetGraphicsMode();
        } else {
            adapter.SetTextMode(GetParam() == VideoMode::Text80 ? 80 : 40);
        }
    }
    Adapter adapter;
};

TEST_P(TextScreenTest, PrintAtReadsBackAndMovesTheCursorOn) {
    adapter.PrintAt(3, 5, "Ab<9>");
    // Reading one cell more on both sides shows that the neighbours stayed blank. The five
    // characters from column 5 leave the cursor at column 10, where Print carries on.
    EXPECT_EQ(RowText(adapter, 3, 4, 7), " Ab<9> ");
    EXPECT_EQ(adapter.CursorRow(), 3);
    EXPECT_EQ(adapter.CursorColumn(), 10);
    adapter.Print("z");
    EXPECT_EQ(adapter.CharacterAt(3, 10), 'z');
}

TEST_P(TextScreenTest, CarriageReturnGoesToColumnOneOfTheNextRow) {
    adapter.PrintAt(5, 7, "AB\rCD");
    EXPECT_EQ(RowText(adapter, 5, 7, 2), "AB");
    EXPECT_EQ(RowText(adapter, 6, 1, 2), "CD");
    EXPECT_EQ(adapter.CursorRow(), 6);
    EXPECT_EQ(adapter.CursorColumn(), 3);
}

TEST_P(TextScreenTest, TextWrapsAtTheRightEdge) {
    const int columns = adapter.Columns();
    adapter.PrintAt(2, columns - 1, "XYZ");
    EXPECT_EQ(RowText(adapter, 2, columns - 1, 2), "XY");
    EXPECT_EQ(adapter.CharacterAt(3, 1), 'Z');
    // A full-width line leaves the cursor at the start of the next row.
    adapter.PrintAt(12, 1, std::string(columns, '7'));
    EXPECT_EQ(adapter.CursorRow(), 13);
    EXPECT_EQ(adapter.CursorColumn(), 1);
    EXPECT_EQ(adapter.CharacterAt(13, 1), ' ');
}

// The return on row 25 moves everything up one row: TOP is lost, SECOND reaches row 1 and LAST row
// 24. The blank after NEW shows that the new bottom row came in empty, with no T left from LAST.
TEST_P(TextScreenTest, PassingRowTwentyFiveScrollsUp) {
    adapter.PrintAt(1, 1, "TOP");
    adapter.PrintAt(2, 1, "SECOND");
    adapter.PrintAt(25, 1, "LAST\rNEW");
    EXPECT_EQ(RowText(adapter, 1, 1, 6), "SECOND");
    EXPECT_EQ(RowText(adapter, 24, 1, 4), "LAST");
    EXPECT_EQ(RowText(adapter, 25, 1, 4), "NEW ");
    EXPECT_EQ(adapter.CursorRow(), 25);
    EXPECT_EQ(adapter.CursorColumn(), 4);
}

// The cursor wraps as soon as the last column is filled, not when the next character arrives. On
// row 25 that wrap scrolls, so Q is already on row 24 when the call returns.
TEST_P(TextScreenTest, TheLastCellOfTheScreenScrollsAtOnce) {
    adapter.PrintAt(25, adapter.Columns(), "Q");
    EXPECT_EQ(adapter.CharacterAt(24, adapter.Columns()), 'Q');
    EXPECT_EQ(adapter.CursorRow(), 25);
    EXPECT_EQ(adapter.CursorColumn(), 1);
}

// With the legend shown, scrolling covers rows 1 to 24 only, so a return on row 24 moves A to row
// 23 and leaves row 25 alone.
TEST_P(TextScreenTest, TheKeyLegendRowStaysOutOfTheScroll) {
    adapter.SetKeyLegendVisible(true);
    adapter.PrintAt(25, 1, "LEGEND");
    adapter.PrintAt(24, 1, "A\rB");
    EXPECT_EQ(adapter.CharacterAt(23, 1), 'A');
    EXPECT_EQ(adapter.CharacterAt(24, 1), 'B');
    EXPECT_EQ(RowText(adapter, 25, 1, 6), "LEGEND");
}

TEST_P(TextScreenTest, ClearScreenBlanksEveryCellAndHomesTheCursor) {
    adapter.PrintAt(10, 10, "SOMETHING");
    adapter.ClearScreen();
    EXPECT_EQ(RowText(adapter, 10, 10, 9), std::string(9, ' '));
    EXPECT_EQ(adapter.CursorRow(), 1);
    EXPECT_EQ(adapter.CursorColumn(), 1);
}

// Locate clamps to the nearest valid cell, whereas reading outside the screen gives a blank
// instead of the cell at the edge.
TEST_P(TextScreenTest, LocateOutsideTheScreenStopsAtItsEdge) {
    adapter.Locate(30, 0);
    EXPECT_EQ(adapter.CursorRow(), 25);
    EXPECT_EQ(adapter.CursorColumn(), 1);
    EXPECT_EQ(adapter.CharacterAt(26, 1), ' ');
    EXPECT_EQ(adapter.CharacterAt(1, adapter.Columns() + 1), ' ');
}

// Code 27 is Escape in ASCII, yet here it takes up a cell like any other character. Seven
// characters from column 4 put the cursor at column 11.
TEST_P(TextScreenTest, ArrowCodesAreCharactersNotControls) {
    adapter.PrintAt(2, 4, std::string("<") + char(27) + "> <" + char(26) + ">");
    EXPECT_EQ(adapter.CharacterAt(2, 5), 27);
    EXPECT_EQ(adapter.CharacterAt(2, 9), 26);
    EXPECT_EQ(adapter.CursorColumn(), 11);
}

INSTANTIATE_TEST_SUITE_P(AllModes, TextScreenTest,
                         ::testing::Values(VideoMode::Text40, VideoMode::Text80,
                                           VideoMode::Graphics),
                         [](const ::testing::TestParamInfo<VideoMode>& param) {
                             return std::string(ModeName(param.param));
                         });

// Row 12, column 11 covers y from 11 * 8 = 88 to 95 and x from 10 * 8 = 80 to 87. Even a space
// must paint all 64 pixels, or old drawing would show through; the four pixels checked just
// outside must stay as they were.
TEST(TextOverGraphicsTest, ACharacterFillsItsWholeCell) {
    Adapter adapter;
    adapter.SetGraphicsMode();
    adapter.FilledBox(0, 0, 319, 199, 2);
    adapter.PrintAt(12, 11, " ");
    for (int y = 88; y <= 95; ++y) {
        for (int x = 80; x <= 87; ++x) EXPECT_EQ(adapter.PixelAt(x, y), 0) << x << "," << y;
    }
    EXPECT_EQ(adapter.PixelAt(79, 88), 2);
    EXPECT_EQ(adapter.PixelAt(88, 88), 2);
    EXPECT_EQ(adapter.PixelAt(80, 87), 2);
    EXPECT_EQ(adapter.PixelAt(80, 96), 2);

    adapter.PrintAt(12, 11, "H");
    int lit = 0;
    for (int y = 88; y <= 95; ++y) {
        for (int x = 80; x <= 87; ++x) {
            const int colour = adapter.PixelAt(x, y);
            EXPECT_TRUE(colour == 0 || colour == 3);
            lit += colour == 3;
        }
    }
    EXPECT_GT(lit, 0);
}

// Reading back needs an exact match. Pixel (15, 7) is in the last column of its cell, which every
// glyph leaves dark, so no character can fit the pattern.
TEST(TextOverGraphicsTest, CellsWithDrawingOrUnknownPatternsReadAsBlank) {
    Adapter adapter;
    adapter.SetGraphicsMode();
    adapter.PrintAt(1, 1, "K");
    adapter.SetPixel(7, 7, 1);  // a coloured pixel in the same cell
    EXPECT_EQ(adapter.CharacterAt(1, 1), ' ');
    adapter.PrintAt(1, 2, "K");
    adapter.SetPixel(15, 7, 3);  // a white pixel that belongs to no glyph
    EXPECT_EQ(adapter.CharacterAt(1, 2), ' ');
}

TEST(TextColoursTest, CharactersKeepTheColoursTheyWerePrintedWith) {
    Adapter adapter;
    adapter.SetTextColours(0, 0, 0);
    adapter.PrintAt(1, 1, "DARVOLT.GMA");
    adapter.SetTextColours(7, 0, 0);
    // Hidden text still reads back: the saved-game scan relies on it.
    EXPECT_EQ(adapter.CharacterAt(1, 11), 'A');
    EXPECT_EQ(adapter.ReadDisplayMemory(1), 0x00);
    // The eleven characters before it leave the cursor at column 12, which is cell 11, so the
    // attribute of X lies at byte 2 * 11 + 1 = 23. New colours apply only to what is printed after
    // them.
    adapter.Print("X");
    EXPECT_EQ(adapter.ReadDisplayMemory(2 * 11 + 1), 0x07);
}

TEST(TextColoursTest, AttributeBitsHoldForegroundBackgroundAndBlink) {
    Adapter adapter;
    // Adding 16 to the foreground asks for blinking, stored as bit 7. Background 1 goes to bit 4
    // and foreground 14 to the low bits, 9Eh in all; the border colour is not part of the
    // attribute.
    adapter.SetTextColours(14 + 16, 1, 4);
    adapter.PrintAt(1, 1, "A");
    EXPECT_EQ(adapter.ReadDisplayMemory(0), 'A');
    EXPECT_EQ(adapter.ReadDisplayMemory(1), 0x80 | 0x10 | 14);
}

}  // namespace
}  // namespace darv
