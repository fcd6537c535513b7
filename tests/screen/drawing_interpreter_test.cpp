/*
 * Runs drawing strings on a real Adapter in graphics mode and compares the coloured pixels and the
 * final pen position with the expected geometry. The pen belongs to the display, so fills, circles
 * and SetPen move the point where the next string starts. Colour belongs to the interpreter and
 * lasts between strings.
 */
#include "screen/drawing_interpreter.h"

#include <gtest/gtest.h>

#include "pixels.h"

namespace darv {
namespace {

using testing::PixelSet;
using testing::PixelsOfColour;

class DrawingInterpreterTest : public ::testing::Test {
protected:
    DrawingInterpreterTest() { display.SetGraphicsMode(); }

    Adapter display;
    // Declared after display, because members are initialised in this order and the interpreter is
    // built on the display.
    DrawingInterpreter drawing{display};
};

TEST_F(DrawingInterpreterTest, SideMarkerIsAFrameDividedInTheMiddle) {
    // The path is (248,168), right to 256, down to 184, left to 248 and up to 176. NR8 then draws
    // the middle bar and returns, so the last U8 closes the frame where it began.
    drawing.Run("BM248,168;R8D16L8U8NR8U8");

    PixelSet expected;
    for (int x = 248; x <= 256; ++x) {
        expected.insert({x, 168});
        expected.insert({x, 176});
        expected.insert({x, 184});
    }
    for (int y = 168; y <= 184; ++y) {
        expected.insert({248, y});
        expected.insert({256, y});
    }
    EXPECT_EQ(PixelsOfColour(display, 3), expected);
    EXPECT_EQ(display.Pen(), (Point{248, 168}));
}

TEST_F(DrawingInterpreterTest, NPrefixDrawsAndComesBack) {
    display.SetPen({14, 182});
    drawing.Run("NU3ND3R1");

    PixelSet expected{{15, 182}};
    // NU3 reaches row 179 and ND3 row 185, both from 182. As each returns, R1 starts at (14,182).
    for (int y = 179; y <= 185; ++y) expected.insert({14, y});
    EXPECT_EQ(PixelsOfColour(display, 3), expected);
    EXPECT_EQ(display.Pen(), (Point{15, 182}));
}

TEST_F(DrawingInterpreterTest, JoinedPositioningHalvesMoveWithoutDrawing) {
    // Callers may build a positioning command from pieces. The interpreter sees one joined string,
    // so the split before the second number makes no difference.
    drawing.Run(std::string("BM6,") + "190;");

    EXPECT_EQ(display.Pen(), (Point{6, 190}));
    EXPECT_TRUE(PixelsOfColour(display, 3).empty());
}

TEST_F(DrawingInterpreterTest, EveryDirectionDrawsCountPlusOnePixels) {
    struct Case {
        const char* command;
        Point end;
    };
    const Case cases[] = {
        {"U5", {100, 95}},  {"D5", {100, 105}}, {"L5", {95, 100}},
        {"R5", {105, 100}}, {"E5", {105, 95}},  {"F5", {105, 105}},
        {"G5", {95, 105}},  {"H5", {95, 95}},   {"M103,96", {103, 96}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Entering graphics mode again gives each stroke an empty screen, which the count of six
        // pixels relies on.
        display.SetGraphicsMode();
        display.SetPen({100, 100});
        drawing.Run(c.command);

        EXPECT_EQ(display.Pen(), c.end);
        EXPECT_EQ(display.PixelAt(100, 100), 3);
        EXPECT_EQ(display.PixelAt(c.end.x, c.end.y), 3);
        // A stroke of length 5 covers both its ends, hence six pixels. The M line spans 3 columns
        // and 4 rows, so that count does not apply to it.
        if (c.command[0] != 'M') {
            EXPECT_EQ(PixelsOfColour(display, 3).size(), 6u);
        }
    }
}

TEST_F(DrawingInterpreterTest, PrefixAppliesToOneCommandOnly) {
    display.SetPen({10, 10});
    // B covers the first R2 alone, moving the pen to 12. The second R2 draws 12 to 14, its
    // starting pixel included.
    drawing.Run("BR2R2");

    EXPECT_EQ(PixelsOfColour(display, 3), (PixelSet{{12, 10}, {13, 10}, {14, 10}}));
}

TEST_F(DrawingInterpreterTest, ColourLastsFromOneStringToTheNext) {
    drawing.Run("C2BM10,10;");
    drawing.Run("R1");
    drawing.SetColour(1);
    // D1 starts on (11,10), which R1 had drawn in colour 2, and redraws it in colour 1. That is
    // why the two pixels of the first stroke end up different.
    drawing.Run("D1");

    EXPECT_EQ(display.PixelAt(10, 10), 2);
    EXPECT_EQ(display.PixelAt(11, 10), 1);
    EXPECT_EQ(display.PixelAt(11, 11), 1);
    EXPECT_EQ(drawing.Colour(), 1);
}

TEST_F(DrawingInterpreterTest, StringsContinueFromTheFillSeed) {
    display.Fill(50, 60, 1, 2);
    drawing.Run("R2");

    EXPECT_EQ(display.PixelAt(50, 60), 3);
    EXPECT_EQ(display.PixelAt(52, 60), 3);
    EXPECT_EQ(display.Pen(), (Point{52, 60}));
}

TEST_F(DrawingInterpreterTest, StringsContinueFromTheCircleCentre) {
    // Puts the pen somewhere else first, so that the circle has to move it to its centre.
    drawing.Run("BM10,10;");
    display.Circle(274, 82, 6, 1);
    drawing.Run("R2");

    EXPECT_EQ(display.PixelAt(274, 82), 3);
    EXPECT_EQ(display.PixelAt(276, 82), 3);
    EXPECT_EQ(display.Pen(), (Point{276, 82}));
}

TEST_F(DrawingInterpreterTest, PixelsOffTheScreenAreNotDrawn) {
    display.SetPen({318, 199});
    // The pen is not held at the edge: R5 takes it from 318 to 323, and D3 then runs entirely off
    // the screen down to row 202.
    drawing.Run("R5D3");

    EXPECT_EQ(PixelsOfColour(display, 3), (PixelSet{{318, 199}, {319, 199}}));
    EXPECT_EQ(display.Pen(), (Point{323, 202}));
}

TEST_F(DrawingInterpreterTest, StoredStringRunsInPlaceOfTheCommand) {
    drawing.StoreString("STEP", "R2");
    // The pen goes from (20,20) to (22,20), down to (22,22) and on to (24,22). A name that was
    // never stored draws nothing and leaves the pen alone.
    drawing.Run("BM20,20;XSTEP;D2XSTEP;XUNKNOWN;");

    EXPECT_EQ(display.Pen(), (Point{24, 22}));
    EXPECT_EQ(display.PixelAt(22, 21), 3);
    EXPECT_EQ(display.PixelAt(23, 22), 3);
}

}  // namespace
}  // namespace darv
