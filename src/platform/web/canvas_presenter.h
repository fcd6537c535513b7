#pragma once

#include <cstdint>
#include <vector>

#include "platform/adapter/adapter.h"
#include "platform/picture/picture_scaler.h"

namespace darv {

// Puts the adapter's picture on the page's canvas: the largest whole factor,
// pixels 5:6, register 2's shift with as much border colour beside the
// picture as the shift uses, nearest-neighbour sampling; only the part that
// changed is copied. The page sizes the canvas and scales it on the screen.
class CanvasPresenter {
public:
    // `whole` when the canvas no longer holds what was drawn (resized).
    void Present(Frame frame, std::uint32_t borderRgb, int shiftPixels, bool whole);

    // The frame in the canvas' byte order (RGBA), for a screenshot.
    static std::vector<std::uint32_t> ToRgba(const Frame& frame);

private:
    // The changed area of `frame` into rgba_, which holds the frame shown before.
    void ConvertArea(const Frame& frame, const PixelRect& area);

    PictureScaler scaler_;
    std::vector<std::uint32_t> canvas_;  // RGBA, as the canvas holds it
    Frame shown_;
    std::vector<std::uint32_t> rgba_;  // shown_ in the canvas' byte order
    std::uint32_t shownBorderRgb_ = 0;
    int shownShiftPixels_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool drawn_ = false;
};

}  // namespace darv
