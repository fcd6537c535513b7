/*
 * Works out where the picture goes inside a drawable area and how large the window should start.
 * Both prefer a whole-number factor, so that each picture unit covers the same number of pixels.
 */
#include "platform/sdl/picture_layout.h"

#include <algorithm>

namespace darv {
namespace {

constexpr int kAreaUnitsWide = kPictureUnitsWide + 2 * kBorderUnitsWide;
constexpr int kWindowUnitsHigh = kPictureUnitsHigh + 2 * kBorderUnitsHigh;

}  // namespace

PictureLayout LayOutPicture(int drawableWidth, int drawableHeight, int shiftPixels) {
    PictureLayout layout;
    // Integer division rounds down. Room is reserved for the side borders but not for those above
    // and below, which a low window therefore gives up.
    layout.factor = std::min(drawableWidth / kAreaUnitsWide, drawableHeight / kPictureUnitsHigh);
    if (layout.factor >= 1) {
        layout.picture.width = kPictureUnitsWide * layout.factor;
        layout.picture.height = kPictureUnitsHigh * layout.factor;
        // The shift counts picture units: at factor 3, a shift of 2 moves the picture 6 pixels.
        layout.picture.x = (drawableWidth - layout.picture.width) / 2 + shiftPixels * layout.factor;
    } else {
        // Too small for whole pixels: keep everything visible at a fraction.
        layout.factor = 0;
        const double scale = std::min(static_cast<double>(drawableWidth) / kAreaUnitsWide,
                                      static_cast<double>(drawableHeight) / kPictureUnitsHigh);
        // Truncation could reach 0 in a tiny window; the picture keeps at least one pixel.
        layout.picture.width = std::max(1, static_cast<int>(kPictureUnitsWide * scale));
        layout.picture.height = std::max(1, static_cast<int>(kPictureUnitsHigh * scale));
        layout.picture.x =
            (drawableWidth - layout.picture.width) / 2 + static_cast<int>(shiftPixels * scale);
    }
    layout.picture.y = (drawableHeight - layout.picture.height) / 2;
    return layout;
}

WindowSize StartingWindowSize(int factor, int availableWidth, int availableHeight) {
    factor = std::max(factor, 1);
    // Stops at 1 even if that does not fit, so the size is never zero.
    while (factor > 1 && (kAreaUnitsWide * factor > availableWidth ||
                          kWindowUnitsHigh * factor > availableHeight)) {
        --factor;
    }
    return {kAreaUnitsWide * factor, kWindowUnitsHigh * factor};
}

}  // namespace darv
