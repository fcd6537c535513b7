#include "platform/picture/picture_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/adapter/adapter.h"

namespace darv {
namespace {

TEST(LayOutPicture, LargestWholeFactorWithRoomForTheShiftBesideIt) {
    struct Case {
        int width, height, shift;
        int factor;
        PixelRect picture;
    };
    const Case cases[] = {
        // The starting window at factor 4 holds the picture at 4 with its border.
        {1664, 1088, 0, 4, {192, 64, 1280, 960}},
        // 1280 wide leaves too little room for the shift at 4 (1280 + 2 x 192).
        {1280, 960, 0, 3, {160, 120, 960, 720}},
        {1920, 1080, 0, 4, {320, 60, 1280, 960}},
        // Height decides: 240 units at 1.2 per pixel row.
        {3000, 500, 0, 2, {1180, 10, 640, 480}},
        // Register 2 moves the picture right by whole scaled pixels.
        {1920, 1080, 48, 4, {512, 60, 1280, 960}},
        {1920, 1080, 8, 4, {352, 60, 1280, 960}},
        {1920, 1080, -8, 4, {288, 60, 1280, 960}},
        {416, 240, 48, 1, {96, 0, 320, 240}},
        // Beyond the border the picture stops at the window's edge: register 2
        // at 0 (360 pixels right) and at 255 (1680 left) in the 40-column timing.
        {1664, 1088, 360, 4, {384, 64, 1280, 960}},
        {1664, 1088, -1680, 4, {0, 64, 1280, 960}},
        {1920, 1080, 360, 4, {640, 60, 1280, 960}},
        {416, 240, 49, 1, {96, 0, 320, 240}},
    };
    for (const Case& c : cases) {
        const PictureLayout layout = LayOutPicture(c.width, c.height, c.shift);
        EXPECT_EQ(layout.factor, c.factor) << c.width << "x" << c.height;
        EXPECT_EQ(layout.picture, c.picture) << c.width << "x" << c.height << " shift " << c.shift;
    }
}

TEST(LayOutPicture, AShiftOfFortyEightPixelsStaysInsideTheWindow) {
    for (int width = 416; width <= 4000; width += 7) {
        const int height = 2000;
        const PictureLayout layout = LayOutPicture(width, height, 48);
        EXPECT_LE(layout.picture.x + layout.picture.width, width) << width;
        EXPECT_GE(layout.picture.x, 0) << width;
        EXPECT_EQ(layout.picture.width * 3, layout.picture.height * 4) << width;
    }
}

TEST(LayOutPicture, EveryRegisterTwoValueShowsTheWholePictureMovingOneWay) {
    for (const int columns : {40, 80}) {
        Adapter adapter;
        adapter.SetTextMode(columns);
        for (const auto& [width, height] : {std::pair{1664, 1088}, {1920, 1080}, {300, 180}}) {
            int previousX = width;
            for (int value = 0; value <= 255; ++value) {
                adapter.OutPort(0x3D4, 2);
                adapter.OutPort(0x3D5, static_cast<std::uint8_t>(value));
                ASSERT_EQ(adapter.SyncPosition(), value) << "the register keeps its value";
                const PixelRect picture =
                    LayOutPicture(width, height, adapter.HorizontalShiftPixels()).picture;
                SCOPED_TRACE(std::to_string(columns) + " columns, " + std::to_string(width) +
                             " wide, register 2 at " + std::to_string(value));
                EXPECT_GE(picture.x, 0);
                EXPECT_LE(picture.x + picture.width, width);
                EXPECT_LE(picture.x, previousX) << "a larger value moves the picture left";
                previousX = picture.x;
            }
        }
    }
}

TEST(LayOutPicture, TooSmallForWholePixelsScalesDownKeepingTheShape) {
    const PictureLayout layout = LayOutPicture(208, 150, 48);
    EXPECT_EQ(layout.factor, 0);
    EXPECT_EQ(layout.picture.width, 160);
    EXPECT_EQ(layout.picture.height, 120);
    EXPECT_LE(layout.picture.x + layout.picture.width, 208);
}

// The page's canvas holds the picture and only the border its shift uses.
TEST(LayOutPicture, ABorderAsWideAsTheShiftLeavesNoneAtTheStandardPosition) {
    struct Case {
        int shift;
        int border;
        PixelRect picture;
    };
    const Case cases[] = {
        {0, 0, {0, 0, 960, 720}},
        {8, 8, {48, 0, 960, 720}},
        {-8, 8, {0, 0, 960, 720}},
        {48, 48, {288, 0, 960, 720}},
        // Register 2 far beyond its standard: the whole border, the picture at its edge.
        {360, 48, {288, 0, 960, 720}},
        {-1680, 48, {0, 0, 960, 720}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BorderUnitsForShift(c.shift), c.border) << c.shift;
        const int width = (kPictureUnitsWide + 2 * c.border) * 3;
        const PictureLayout layout = LayOutPicture(width, 720, c.shift, c.border);
        EXPECT_EQ(layout.factor, 3) << c.shift;
        EXPECT_EQ(layout.picture, c.picture) << "shift " << c.shift;
    }
    // Where the pointer reads the picture, with the same border.
    Adapter adapter;
    adapter.SetTextMode(40);
    EXPECT_EQ(PicturePixelAt(adapter, 960, 720, 0, 0, 0), (Point{0, 0}));
    EXPECT_EQ(PicturePixelAt(adapter, 960, 720, 959, 719, 0), (Point{319, 199}));
}

TEST(FramePixelAt, APointOfTheWindowFallsOnThePixelDrawnThere) {
    // The starting window at factor 4, the picture shifted by register 2.
    const PictureLayout shifted = LayOutPicture(1664, 1088, 8);
    ASSERT_EQ(shifted.picture, (PixelRect{224, 64, 1280, 960}));
    struct Case {
        PixelRect picture;
        int frameWidth, x, y;
        std::optional<Point> pixel;
    };
    const Case cases[] = {
        {shifted.picture, 320, 224, 64, Point{0, 0}},
        // 4 window pixels a picture pixel across, 4.8 down.
        {shifted.picture, 320, 227, 68, Point{0, 0}},
        {shifted.picture, 320, 228, 69, Point{1, 1}},
        {shifted.picture, 320, 224 + 1279, 64 + 959, Point{319, 199}},
        {shifted.picture, 640, 224 + 1279, 64, Point{639, 0}},  // 80 columns
        {shifted.picture, 320, 223, 100, std::nullopt},         // the border
        {shifted.picture, 320, 224 + 1280, 100, std::nullopt},
        {shifted.picture, 320, 300, 63, std::nullopt},
        {shifted.picture, 320, 300, 64 + 960, std::nullopt},
        // Scaled down to fit: 160 x 120 for 320 x 200, each window pixel the one sampled at its
        // centre.
        {PixelRect{10, 20, 160, 120}, 320, 10 + 159, 20 + 119, Point{319, 199}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FramePixelAt(c.picture, c.frameWidth, 200, c.x, c.y), c.pixel)
            << c.x << "," << c.y;
    }
}

TEST(StartingWindowSize, ShrinksByWholeFactorsToFitTheScreen) {
    EXPECT_EQ(StartingWindowSize(4, 2560, 1400), (WindowSize{1664, 1088}));
    EXPECT_EQ(StartingWindowSize(4, 1920, 1050), (WindowSize{1248, 816}));
    EXPECT_EQ(StartingWindowSize(2, 1920, 1050), (WindowSize{832, 544}));
    EXPECT_EQ(StartingWindowSize(9, 800, 600), (WindowSize{416, 272}));
    EXPECT_EQ(StartingWindowSize(3, 100, 100), (WindowSize{416, 272}));
}

}  // namespace
}  // namespace darv
