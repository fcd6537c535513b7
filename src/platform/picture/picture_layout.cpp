#include "platform/picture/picture_layout.h"

#include <algorithm>
#include <cstdlib>

namespace darv {
namespace {

constexpr int kWindowUnitsHigh = kPictureUnitsHigh + 2 * kBorderUnitsHigh;

// The picture's left edge: centred, moved right by the shift, and stopped at
// the area's edge. Register 2 keeps any value it is given, and one far from
// its standard would otherwise push the whole picture out of the window.
int PictureLeft(int areaWidth, int pictureWidth, int shiftAreaPixels) {
    const int room = std::max(0, areaWidth - pictureWidth);
    return std::clamp(room / 2 + shiftAreaPixels, 0, room);
}

}  // namespace

PictureLayout LayOutPicture(int drawableWidth, int drawableHeight, int shiftPixels,
                            int borderUnitsWide) {
    const int areaUnitsWide = kPictureUnitsWide + 2 * std::max(borderUnitsWide, 0);
    PictureLayout layout;
    layout.factor = std::min(drawableWidth / areaUnitsWide, drawableHeight / kPictureUnitsHigh);
    if (layout.factor >= 1) {
        layout.picture.width = kPictureUnitsWide * layout.factor;
        layout.picture.height = kPictureUnitsHigh * layout.factor;
        layout.picture.x =
            PictureLeft(drawableWidth, layout.picture.width, shiftPixels * layout.factor);
    } else {
        // Too small for whole pixels: keep everything visible at a fraction.
        layout.factor = 0;
        const double scale = std::min(static_cast<double>(drawableWidth) / areaUnitsWide,
                                      static_cast<double>(drawableHeight) / kPictureUnitsHigh);
        layout.picture.width = std::max(1, static_cast<int>(kPictureUnitsWide * scale));
        layout.picture.height = std::max(1, static_cast<int>(kPictureUnitsHigh * scale));
        layout.picture.x =
            PictureLeft(drawableWidth, layout.picture.width, static_cast<int>(shiftPixels * scale));
    }
    layout.picture.y = (drawableHeight - layout.picture.height) / 2;
    return layout;
}

int BorderUnitsForShift(int shiftPixels) {
    return std::min(std::abs(shiftPixels), kBorderUnitsWide);
}

std::optional<Point> FramePixelAt(const PixelRect& picture, int frameWidth, int frameHeight, int x,
                                  int y) {
    const int dx = x - picture.x;
    const int dy = y - picture.y;
    if (dx < 0 || dy < 0 || dx >= picture.width || dy >= picture.height) return std::nullopt;
    // The frame pixel that the scaler samples for that window pixel, at its centre.
    const auto scaled = [](int offset, int frameSize, int pictureSize) {
        return static_cast<int>((2 * static_cast<long long>(offset) + 1) * frameSize /
                                (2 * static_cast<long long>(pictureSize)));
    };
    return Point{scaled(dx, frameWidth, picture.width), scaled(dy, frameHeight, picture.height)};
}

std::optional<Point> PicturePixelAt(const Adapter& adapter, int drawableWidth, int drawableHeight,
                                    int x, int y, int borderUnitsWide) {
    const PictureLayout layout = LayOutPicture(drawableWidth, drawableHeight,
                                               adapter.HorizontalShiftPixels(), borderUnitsWide);
    const int frameWidth =
        adapter.Mode() == VideoMode::Graphics ? kScreenWidth : adapter.Columns() * kCellSize;
    return FramePixelAt(layout.picture, frameWidth, kScreenHeight, x, y);
}

WindowSize StartingWindowSize(int factor, int availableWidth, int availableHeight) {
    factor = std::max(factor, 1);
    constexpr int kAreaUnitsWide = kPictureUnitsWide + 2 * kBorderUnitsWide;
    while (factor > 1 && (kAreaUnitsWide * factor > availableWidth ||
                          kWindowUnitsHigh * factor > availableHeight)) {
        --factor;
    }
    return {kAreaUnitsWide * factor, kWindowUnitsHigh * factor};
}

}  // namespace darv
