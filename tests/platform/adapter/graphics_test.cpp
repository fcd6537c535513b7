/*
 * Draws on an Adapter in graphics mode and checks the result by reading single pixels, counting a
 * colour over the whole screen, or looking at the pen. The fixture sets the mode before each test,
 * and the counts catch stray pixels that spot checks would miss. Expected counts follow from
 * inclusive coordinates after clipping. A last test outside the fixture stays in text mode, where
 * the same drawing calls must have no effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/adapter/adapter.h"

namespace darv {
namespace {

class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override { adapter.SetGraphicsMode(); }

    int CountColour(int colour) const {
        int count = 0;
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) count += adapter.PixelAt(x, y) == colour;
        }
        return count;
    }

    Adapter adapter;
};

// A count of 1 for colour 3 shows that the two off-screen pixels did not wrap into a neighbouring
// row. The pen still moves to the place asked for, even off the screen.
TEST_F(GraphicsTest, PixelsKeepTheirColourAndOffScreenReadsZero) {
    adapter.SetPixel(0, 0, 1);
    adapter.SetPixel(1, 0, 2);
    adapter.SetPixel(319, 199, 3);
    adapter.SetPixel(-1, 5, 3);
    adapter.SetPixel(320, 5, 3);
    EXPECT_EQ(adapter.PixelAt(0, 0), 1);
    EXPECT_EQ(adapter.PixelAt(1, 0), 2);
    EXPECT_EQ(adapter.PixelAt(2, 0), 0);
    EXPECT_EQ(adapter.PixelAt(319, 199), 3);
    EXPECT_EQ(adapter.PixelAt(-1, 5), 0);
    EXPECT_EQ(adapter.PixelAt(320, 5), 0);
    EXPECT_EQ(CountColour(3), 1);
    EXPECT_EQ(adapter.Pen(), (Point{320, 5}));
}

// A byte holds four pixels, the leftmost in the top bits. Pixel (4, 1) is in byte 4 / 4 = 1 of the
// odd bank, hence 2001h, and colour 2 in the top two bits reads 80h.
TEST_F(GraphicsTest, DisplayMemoryHoldsPixelsInTheAdaptersLayout) {
    adapter.SetPixel(0, 0, 3);  // leftmost pixel: the top two bits
    adapter.SetPixel(7, 0, 1);  // second byte, lowest two bits
    adapter.SetPixel(4, 1, 2);  // odd row: from 2000h
    adapter.SetPixel(0, 2, 1);  // next even row: 80 bytes on
    EXPECT_EQ(adapter.ReadDisplayMemory(0), 0xC0);
    EXPECT_EQ(adapter.ReadDisplayMemory(1), 0x01);
    EXPECT_EQ(adapter.ReadDisplayMemory(0x2001), 0x80);
    EXPECT_EQ(adapter.ReadDisplayMemory(80), 0x40);
    adapter.WriteDisplayMemory(0x2000 + 80, 0x1B);  // row 3, pixels 0..3 = 0,1,2,3
    EXPECT_EQ(adapter.PixelAt(0, 3), 0);
    EXPECT_EQ(adapter.PixelAt(1, 3), 1);
    EXPECT_EQ(adapter.PixelAt(2, 3), 2);
    EXPECT_EQ(adapter.PixelAt(3, 3), 3);
}

struct LineCase {
    int x0, y0, x1, y1;
    int pixels;
};

// An unclipped line has max(|dx|, |dy|) + 1 pixels: (5, 5) to (8, 30) gives 25 + 1 = 26. Of the
// line from x = -5 to 5 only columns 0 to 5 show, so 6 remain.
TEST_F(GraphicsTest, LinesDrawBothEndsAndClip) {
    const LineCase cases[] = {
        {10, 10, 10, 10, 1},      // a point
        {10, 10, 18, 10, 9},      // R8
        {10, 10, 10, 2, 9},       // U8
        {20, 20, 14, 14, 7},      // H6
        {0, 0, 30, 10, 31},       // shallow: one pixel per column
        {5, 5, 8, 30, 26},        // steep: one pixel per row
        {-5, 50, 5, 50, 6},       // starts left of the screen
        {315, 199, 325, 199, 5},  // runs off the right edge
    };
    for (const LineCase& c : cases) {
        adapter.ClearScreen();
        adapter.Line(c.x0, c.y0, c.x1, c.y1, 2);
        EXPECT_EQ(CountColour(2), c.pixels) << c.x0 << "," << c.y0 << "-" << c.x1 << "," << c.y1;
        // Off-screen pixels read as 0, so an end is checked only when it is visible. Testing x is
        // enough because every y in the table lies on the screen.
        if (c.x0 >= 0 && c.x0 < kScreenWidth) {
            EXPECT_EQ(adapter.PixelAt(c.x0, c.y0), 2);
        }
        if (c.x1 >= 0 && c.x1 < kScreenWidth) {
            EXPECT_EQ(adapter.PixelAt(c.x1, c.y1), 2);
        }
        // The pen ends at the requested end point, not at the last pixel that was visible.
        EXPECT_EQ(adapter.Pen(), (Point{c.x1, c.y1}));
    }
}

// The outline covers 4 * 3 pixels less the 2 inside, which is 10. The filled box spans columns 244
// to 312 and rows 164 to 188, 69 * 25 pixels, and the last box keeps only its 2 * 2 corner on the
// screen.
TEST_F(GraphicsTest, BoxesOutlineOrFillInclusiveCorners) {
    adapter.Box(10, 10, 13, 12, 1);
    EXPECT_EQ(CountColour(1), 10);
    EXPECT_EQ(adapter.PixelAt(11, 11), 0);
    EXPECT_EQ(adapter.Pen(), (Point{13, 12}));
    adapter.FilledBox(312, 188, 244, 164, 1);  // corners in either order
    EXPECT_EQ(CountColour(1), 10 + 69 * 25);
    adapter.FilledBox(-10, -10, 1, 1, 3);
    EXPECT_EQ(CountColour(3), 4);
}

// The inside runs from 101 to 139 and from 51 to 79, which gives the 39 * 29 pixels expected
// below.
TEST_F(GraphicsTest, FillStopsAtAClosedOutlineAndLeavesThePenAtTheSeed) {
    adapter.Box(100, 50, 140, 80, 2);
    adapter.SetPixel(120, 65, 1);  // inside pixels of any other colour are painted over
    adapter.Fill(110, 60, 3, 2);
    EXPECT_EQ(adapter.PixelAt(101, 51), 3);
    EXPECT_EQ(adapter.PixelAt(139, 79), 3);
    EXPECT_EQ(adapter.PixelAt(120, 65), 3);
    EXPECT_EQ(adapter.PixelAt(100, 50), 2);
    EXPECT_EQ(adapter.PixelAt(99, 60), 0);
    EXPECT_EQ(adapter.PixelAt(141, 60), 0);
    EXPECT_EQ(CountColour(3), 39 * 29);
    EXPECT_EQ(adapter.Pen(), (Point{110, 60}));
}

TEST_F(GraphicsTest, FillLeaksThroughAGapAndNotAcrossADiagonal) {
    adapter.Box(100, 50, 140, 80, 2);
    adapter.SetPixel(140, 60, 0);  // one missing border pixel
    adapter.Fill(110, 60, 1, 2);
    EXPECT_EQ(adapter.PixelAt(0, 0), 1);
    EXPECT_EQ(adapter.PixelAt(319, 199), 1);

    adapter.ClearScreen();
    adapter.Line(0, 20, 20, 0, 2);  // a diagonal closes the corner for a 4-connected fill
    adapter.Fill(2, 2, 1, 2);
    EXPECT_EQ(adapter.PixelAt(2, 2), 1);
    EXPECT_EQ(adapter.PixelAt(30, 30), 0);
}

// The outline of an 11 by 11 box has 4 * 10 = 40 pixels, so the final count shows that neither
// fill touched it. The pen moves to the seed even when nothing is painted.
TEST_F(GraphicsTest, FillFromABorderPixelChangesNothing) {
    adapter.Box(10, 10, 20, 20, 2);
    adapter.Fill(10, 15, 3, 2);
    EXPECT_EQ(CountColour(3), 0);
    EXPECT_EQ(adapter.Pen(), (Point{10, 15}));
    // With the fill colour as its own border a pixel of that colour is a
    // border: clearing an empty square does nothing.
    adapter.Fill(0, 0, 0, 0);
    EXPECT_EQ(CountColour(2), 40);
}

TEST_F(GraphicsTest, FillWithTheBorderColourRemovesAShapeInside) {
    // As a square is cleared: fill with the square's colour bounded by it.
    adapter.FilledBox(30, 24, 59, 47, 1);
    adapter.FilledBox(36, 30, 50, 46, 3);
    adapter.Line(40, 35, 45, 35, 0);
    // The seed lies in the colour 3 shape. Every pixel reached that is not colour 1 is repainted,
    // including the line of colour 0, so the square is whole again at 30 * 24.
    adapter.Fill(42, 44, 1, 1);
    EXPECT_EQ(CountColour(1), 30 * 24);
}

TEST_F(GraphicsTest, FillCoversAWholeScreenOfStripesWithoutRecursion) {
    // A comb of narrow corridors: a recursive fill would run out of stack.
    for (int x = 1; x < kScreenWidth - 1; x += 2) {
        // Walls at x = 1, 5, 9 and so on leave row 199 open, and those between them leave row 0
        // open. The background is thus one winding path, and the fill must follow it to the end to
        // leave no pixel of colour 0.
        adapter.Line(x, x % 4 == 1 ? 0 : 1, x, x % 4 == 1 ? 198 : 199, 2);
    }
    adapter.Fill(0, 0, 3, 2);
    EXPECT_EQ(CountColour(0), 0);
}

// Mirroring about the centre (160, 100) maps x to 320 - x and y to 200 - y.
TEST_F(GraphicsTest, CircleIsSymmetricWithTheAspectOfTheMode) {
    adapter.Circle(160, 100, 60, 3);
    EXPECT_EQ(adapter.Pen(), (Point{160, 100}));
    int top = kScreenHeight, bottom = -1, left = kScreenWidth, right = -1;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            if (adapter.PixelAt(x, y) != 3) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
            EXPECT_EQ(adapter.PixelAt(320 - x, y), 3) << "mirror left-right " << x << "," << y;
            EXPECT_EQ(adapter.PixelAt(x, 200 - y), 3) << "mirror top-bottom " << x << "," << y;
        }
    }
    EXPECT_EQ(left, 100);
    EXPECT_EQ(right, 220);
    EXPECT_EQ(top, 50);  // vertical radius 5/6 of 60
    EXPECT_EQ(bottom, 150);
}

// The fill starts outside, so a single gap in the outline would let it reach the centre. The pixel
// just left of the circle proves that the fill did arrive at the outline.
TEST_F(GraphicsTest, CirclesAreClosedOutlines) {
    for (int radius : {1, 2, 3, 6, 11, 40, 90}) {
        adapter.ClearScreen();
        adapter.Circle(160, 100, radius, 2);
        adapter.Fill(0, 0, 1, 2);
        EXPECT_EQ(adapter.PixelAt(160, 100), 0) << "radius " << radius;
        EXPECT_EQ(adapter.PixelAt(160 - radius - 1, 100), 1) << "radius " << radius;
    }
}

// Radius 6 gives a vertical radius of 6 * 5 / 6 = 5, so the outline touches rows 77 and 87, and
// row 76 stays empty.
TEST_F(GraphicsTest, TheThinkingFigureHeadSpansItsPlace) {
    adapter.Circle(274, 82, 6, 3);
    EXPECT_EQ(adapter.PixelAt(268, 82), 3);
    EXPECT_EQ(adapter.PixelAt(280, 82), 3);
    EXPECT_EQ(adapter.PixelAt(274, 77), 3);
    EXPECT_EQ(adapter.PixelAt(274, 87), 3);
    EXPECT_EQ(adapter.PixelAt(274, 76), 0);
}

TEST_F(GraphicsTest, BlocksPutBackExactlyWhatWasTaken) {
    adapter.FilledBox(232, 0, 240, 8, 2);
    adapter.SetPixel(233, 1, 1);
    adapter.SetPixel(240, 8, 3);
    const PixelBlock corner = adapter.GetBlock(232, 0, 240, 8);
    ASSERT_EQ(corner.width, 9);
    ASSERT_EQ(corner.height, 9);
    ASSERT_EQ(corner.pixels.size(), 81u);
    // Pixels are stored one to an element, row by row: index 1 * 9 + 1 is screen pixel (233, 1).
    EXPECT_EQ(corner.pixels[1 * 9 + 1], 1);

    adapter.FilledBox(230, 20, 245, 40, 3);
    adapter.PutBlock(232, 24, corner);
    EXPECT_EQ(adapter.GetBlock(232, 24, 240, 32).pixels, corner.pixels);
    EXPECT_EQ(adapter.PixelAt(231, 24), 3);
    EXPECT_EQ(adapter.PixelAt(241, 24), 3);
    EXPECT_EQ(adapter.PixelAt(232, 33), 3);
}

TEST_F(GraphicsTest, BlocksClipAtTheScreenEdge) {
    adapter.FilledBox(0, 0, 3, 3, 1);
    const PixelBlock block = adapter.GetBlock(-2, -2, 1, 1);
    // The block keeps its full 4 by 4 size; the places that were off the screen hold 0, and only
    // the last two columns of the last two rows come from the box.
    EXPECT_EQ(block.pixels,
              (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}));
    adapter.PutBlock(318, 198, adapter.GetBlock(0, 0, 3, 3));
    EXPECT_EQ(adapter.PixelAt(319, 199), 1);
    // Only 2 * 2 pixels of the block fit at (318, 198), so 4 are added to the 16 of the box.
    EXPECT_EQ(CountColour(1), 16 + 4);
}

TEST(GraphicsInTextModeTest, DrawsNothing) {
    Adapter adapter;
    adapter.PrintAt(1, 1, "HELLO");
    adapter.Line(0, 0, 100, 0, 3);
    adapter.FilledBox(0, 0, 50, 50, 3);
    adapter.Fill(0, 0, 3, 2);
    EXPECT_EQ(adapter.CharacterAt(1, 1), 'H');
    EXPECT_EQ(adapter.PixelAt(0, 0), 0);
}

}  // namespace
}  // namespace darv
