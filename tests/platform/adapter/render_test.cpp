/*
 * Renders an Adapter to a frame of RGB values and checks chosen pixels against the expected
 * colours. Each test sets mode, colours or cursor first and renders afterwards, because a frame
 * shows the state at the time of the call and later changes need a new one.
 */
#include <gtest/gtest.h>

#include "platform/adapter/adapter.h"

namespace darv {
namespace {

// Pixels are stored row by row as 0xRRGGBB. There is no bounds check, so x and y must lie inside
// the frame.
std::uint32_t At(const Frame& frame, int x, int y) {
    return frame.rgb[y * frame.width + x];
}

TEST(RenderTest, GraphicsPalettesGiveTheirFourColours) {
    Adapter adapter;
    adapter.SetGraphicsMode();
    adapter.SetGraphicsColours(0, 1);
    for (int colour = 0; colour < 4; ++colour) adapter.SetPixel(colour, 0, colour);
    Frame frame = adapter.Render();
    ASSERT_EQ(frame.width, 320);
    ASSERT_EQ(frame.height, 200);
    EXPECT_EQ(At(frame, 0, 0), 0x000000u);  // black
    EXPECT_EQ(At(frame, 1, 0), 0x55FFFFu);  // cyan
    EXPECT_EQ(At(frame, 2, 0), 0xFF55FFu);  // magenta
    EXPECT_EQ(At(frame, 3, 0), 0xFFFFFFu);  // white

    adapter.SetGraphicsColours(1, 0);
    // The pixels were not drawn again: the same colour numbers 0 to 3 now show through the other
    // palette and background.
    frame = adapter.Render();
    EXPECT_EQ(At(frame, 0, 0), 0x0000AAu);  // the background colour
    EXPECT_EQ(At(frame, 1, 0), 0x00AA00u);  // green
    EXPECT_EQ(At(frame, 2, 0), 0xAA0000u);  // red
    EXPECT_EQ(At(frame, 3, 0), 0xAA5500u);  // brown
    EXPECT_EQ(adapter.BorderRgb(), 0x0000AAu);
}

TEST(RenderTest, TextUsesTheSixteenColoursAndTheBorder) {
    Adapter adapter;
    adapter.SetTextColours(14, 1, 4);
    adapter.SetCursorVisible(false);
    adapter.PrintAt(1, 1, "_");  // the underscore lights the bottom row of its cell
    const Frame frame = adapter.Render();
    EXPECT_EQ(At(frame, 0, 7), 0xFFFF55u);
    EXPECT_EQ(At(frame, 0, 0), 0x0000AAu);
    EXPECT_EQ(adapter.BorderRgb(), 0xAA0000u);
}

TEST(RenderTest, WithoutColourBurstTextIsGrey) {
    Adapter adapter;
    adapter.SetTextColours(14, 1, 4);
    adapter.SetColourBurst(false);
    adapter.PrintAt(1, 1, "_");
    const Frame frame = adapter.Render();
    for (std::uint32_t rgb : {At(frame, 0, 7), At(frame, 0, 0), adapter.BorderRgb()}) {
        // Grey means equal red, green and blue, so the top byte is compared with each of the other
        // two.
        EXPECT_EQ(rgb >> 16, (rgb >> 8) & 0xFF);
        EXPECT_EQ(rgb >> 16, rgb & 0xFF);
    }
    EXPECT_GT(At(frame, 0, 7), At(frame, 0, 0));  // yellow stays brighter than blue
}

TEST(RenderTest, TheCursorShowsOnlyWhenVisibleAndOnlyInText) {
    Adapter adapter;
    adapter.Locate(3, 5);
    // Row 3, column 5 starts at pixel (32, 16), as cells are 8 by 8 and count from 1.
    const int x = 4 * 8;
    const int y = 2 * 8;
    Frame frame = adapter.Render();
    EXPECT_EQ(At(frame, x, y + 7), 0xAAAAAAu);  // lines 6 and 7
    EXPECT_EQ(At(frame, x, y + 5), 0x000000u);
    adapter.SetCursorShape(0, 7);
    EXPECT_EQ(At(adapter.Render(), x, y), 0xAAAAAAu);
    adapter.SetCursorVisible(false);
    EXPECT_EQ(At(adapter.Render(), x, y + 7), 0x000000u);
}

TEST(RenderTest, EightyColumnsAreSixHundredFortyPixelsWide) {
    Adapter adapter;
    adapter.SetTextMode(80);
    adapter.SetCursorVisible(false);
    adapter.PrintAt(1, 80, "_");
    const Frame frame = adapter.Render();
    ASSERT_EQ(frame.width, 640);
    // Glyphs leave their last column dark, so the rightmost lit pixel of column 80 is 638 rather
    // than 639.
    EXPECT_EQ(At(frame, 639 - 1, 7), 0xAAAAAAu);
}

}  // namespace
}  // namespace darv
