#include "platform/picture/picture_scaler.h"

#include <gtest/gtest.h>

#include "platform/picture/changed_area.h"

namespace darv {
namespace {

TEST(NearestSamples, EachTargetPixelShowsTheSourcePixelUnderItsCentre) {
    struct Case {
        int source, target;
        std::vector<int> samples;
    };
    const Case cases[] = {
        {2, 6, {0, 0, 0, 1, 1, 1}},
        // 200 rows into 240: every fifth source row shows twice.
        {5, 6, {0, 1, 2, 2, 3, 4}},
        // 640 columns of 80-column text into a width of 320 units at an odd factor.
        {2, 3, {0, 1, 1}},
        // Scaled down below one unit a pixel: some source pixels are not shown.
        {3, 2, {0, 2}},
        {4, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NearestSamples(c.source, c.target), c.samples) << c.source << " -> " << c.target;
    }
}

Frame Numbered(int width, int height) {
    Frame frame{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
    for (std::size_t i = 0; i < frame.rgb.size(); ++i)
        frame.rgb[i] = std::uint32_t(i) * 2654435761u;
    return frame;
}

struct Canvas {
    int width, height;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(std::size_t(width) * height, 7);
    PixelTarget Target() { return {pixels.data(), width, width, height}; }
};

void ScaleWhole(const PictureScaler& scaler, const Frame& frame, Canvas& canvas) {
    if (const auto area = scaler.WholeArea(canvas.width, canvas.height)) {
        scaler.Scale(frame.rgb.data(), canvas.Target(), *area);
    }
}

// Redrawing only where the picture changed leaves the window as redrawing all
// of it does, wherever the picture lies and however it is scaled.
TEST(PictureScaler, RedrawingTheChangedAreaMatchesRedrawingEverything) {
    struct Case {
        int sourceWidth;
        PixelRect picture;
        int canvasWidth, canvasHeight;
    };
    const Case cases[] = {
        {320, {96, 16, 960, 720}, 1248, 816},   // factor 3 with its border
        {320, {10, 3, 320, 240}, 416, 272},     // factor 1
        {640, {96, 16, 960, 720}, 1248, 816},   // 80 columns at an odd factor
        {320, {40, 5, 270, 202}, 350, 210},     // scaled down to fit
        {320, {-50, -20, 640, 480}, 600, 400},  // partly outside the window
        {320, {500, 300, 640, 480}, 600, 400},
    };
    const PixelRect changes[] = {
        {0, 0, 1, 1}, {295, 160, 25, 16}, {100, 37, 3, 90}, {0, 199, 320, 1}, {319, 0, 1, 200}};
    for (const Case& c : cases) {
        PictureScaler scaler;
        scaler.Place(c.picture, c.sourceWidth, 200);
        const Frame before = Numbered(c.sourceWidth, 200);
        for (PixelRect change : changes) {
            change.x = change.x * c.sourceWidth / 320;
            Frame after = before;
            for (int y = change.y; y < change.y + change.height; ++y) {
                for (int x = change.x; x < change.x + change.width; ++x) {
                    after.rgb[y * c.sourceWidth + x] ^= 0x00FFFFFF;
                }
            }
            ASSERT_EQ(ChangedArea(before, after), change);
            Canvas partial{c.canvasWidth, c.canvasHeight};
            ScaleWhole(scaler, before, partial);
            if (const auto area = scaler.TargetArea(change, c.canvasWidth, c.canvasHeight)) {
                scaler.Scale(after.rgb.data(), partial.Target(), *area);
            }
            Canvas whole{c.canvasWidth, c.canvasHeight};
            ScaleWhole(scaler, after, whole);
            EXPECT_EQ(partial.pixels, whole.pixels)
                << "source " << c.sourceWidth << " at " << c.picture.x << "," << c.picture.y
                << " changed at " << change.x << "," << change.y;
        }
    }
}

TEST(PictureScaler, TargetAreaIsClippedToTheWindow) {
    PictureScaler scaler;
    scaler.Place({-50, -20, 640, 480}, 320, 200);
    // Source pixel (0,0) shows at window (-50..-49, -20..-19): off the window.
    EXPECT_EQ(scaler.TargetArea({0, 0, 1, 1}, 600, 400), std::nullopt);
    // Source column 30 shows at window columns 10 and 11; rows 0..9 at -20..3.
    EXPECT_EQ(scaler.TargetArea({30, 0, 1, 10}, 600, 400), (PixelRect{10, 0, 2, 4}));
    EXPECT_EQ(scaler.TargetArea({100, 100, 220, 100}, 600, 400), (PixelRect{150, 220, 440, 180}));
    EXPECT_EQ(scaler.WholeArea(600, 400), (PixelRect{0, 0, 590, 400}));
}

TEST(ChangedArea, BoundsEveryDifference) {
    const Frame before = Numbered(320, 200);
    EXPECT_EQ(ChangedArea(before, before), std::nullopt);
    Frame after = before;
    after.rgb[5 * 320 + 300] = 1;
    after.rgb[150 * 320 + 20] = 1;
    EXPECT_EQ(ChangedArea(before, after), (PixelRect{20, 5, 281, 146}));
}

}  // namespace
}  // namespace darv
