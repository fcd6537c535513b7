#pragma once

#include <optional>

#include "platform/adapter/adapter.h"

namespace darv {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The 320 x 200 picture fills a 4:3 area, so its pixels are 5:6: the picture
// is 320 units wide and 240 high, whatever the width of its frame.
inline constexpr int kPictureUnitsWide = 320;
inline constexpr int kPictureUnitsHigh = 240;
// Register 2 moves the picture right by up to 48 pixels; a border this wide
// on either side keeps the whole picture visible however it is shifted.
inline constexpr int kBorderUnitsWide = 48;
// A thinner border above and below, as a monitor shows.
inline constexpr int kBorderUnitsHigh = 16;

struct PictureLayout {
    int factor = 0;  // window pixels per horizontal picture unit; 0 when scaled down to fit
    PixelRect picture;
};

// Where the picture goes in a drawable area: the largest whole factor at which
// the picture and its side borders fit, centred, then moved right by the
// shift (in 320-wide pixels, negative to the left) until its edge meets the
// area's edge, so the whole picture stays in view whatever the shift. An area
// too small even for factor 1 gets the picture scaled down to fit. With a
// narrower border on either side, a shift beyond it stops at that border.
PictureLayout LayOutPicture(int drawableWidth, int drawableHeight, int shiftPixels,
                            int borderUnitsWide = kBorderUnitsWide);

// The side border that shows the picture exactly as far as the shift moves
// it: none at the standard position, the whole border at its end.
int BorderUnitsForShift(int shiftPixels);

// The pixel of a frame of frameWidth x frameHeight, drawn into `picture`,
// that the point (x, y) of the drawable area shows; none outside the picture.
std::optional<Point> FramePixelAt(const PixelRect& picture, int frameWidth, int frameHeight, int x,
                                  int y);

// The pixel of the adapter's picture (320 wide, or 640 in 80 columns) that a
// drawable area of the size shows at (x, y), the picture placed there by
// LayOutPicture with the adapter's shift and the side border; none on the
// border.
std::optional<Point> PicturePixelAt(const Adapter& adapter, int drawableWidth, int drawableHeight,
                                    int x, int y, int borderUnitsWide = kBorderUnitsWide);

struct WindowSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The window that holds the picture at the factor with its border, made
// smaller by whole factors (down to 1) until it fits the space available.
WindowSize StartingWindowSize(int factor, int availableWidth, int availableHeight);

}  // namespace darv
