#include "platform/web/canvas_presenter.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/picture/changed_area.h"
#include "platform/picture/picture_layout.h"
#include "platform/web/page_bridge.h"

namespace darv {
namespace {

// 0xRRGGBB as the canvas keeps a pixel in memory: R, G, B, then opaque alpha.
std::uint32_t Rgba(std::uint32_t rgb) {
    return 0xFF000000u | ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}

}  // namespace

std::vector<std::uint32_t> CanvasPresenter::ToRgba(const Frame& frame) {
    std::vector<std::uint32_t> rgba(frame.rgb.size());
    std::transform(frame.rgb.begin(), frame.rgb.end(), rgba.begin(), Rgba);
    return rgba;
}

void CanvasPresenter::ConvertArea(const Frame& frame, const PixelRect& area) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        const auto start = static_cast<std::ptrdiff_t>(y) * frame.width + area.x;
        std::transform(frame.rgb.begin() + start, frame.rgb.begin() + start + area.width,
                       rgba_.begin() + start, Rgba);
    }
}

void CanvasPresenter::Present(Frame frame, std::uint32_t borderRgb, int shiftPixels, bool whole) {
    // The page sizes the canvas for the picture and the border the shift uses
    // before it is drawn, so that no picture is drawn for the old shape.
    const int borderUnits = BorderUnitsForShift(shiftPixels);
    if (!drawn_ || shiftPixels != shownShiftPixels_ || borderRgb != shownBorderRgb_) {
        page::SetPictureBorder(std::clamp(shiftPixels, -borderUnits, borderUnits), borderRgb);
    }
    const page::CanvasSize size = page::Canvas();
    if (size.width <= 0 || size.height <= 0) return;
    whole = whole || !drawn_ || size.width != width_ || size.height != height_ ||
            borderRgb != shownBorderRgb_ || shiftPixels != shownShiftPixels_ ||
            frame.width != shown_.width || frame.height != shown_.height;
    const PictureLayout layout = LayOutPicture(size.width, size.height, shiftPixels, borderUnits);
    scaler_.Place(layout.picture, frame.width, frame.height);
    // Only the pixels that changed are converted: the rest of rgba_ already
    // holds the shown frame, which the scaler may sample at the area's edges.
    std::optional<PixelRect> area;
    if (whole) {
        canvas_.assign(static_cast<std::size_t>(size.width) * size.height, Rgba(borderRgb));
        rgba_ = ToRgba(frame);
        area = scaler_.WholeArea(size.width, size.height);
    } else if (const auto changed = ChangedArea(shown_, frame)) {
        ConvertArea(frame, *changed);
        area = scaler_.TargetArea(*changed, size.width, size.height);
    }
    if (area) {
        scaler_.Scale(rgba_.data(), {canvas_.data(), size.width, size.width, size.height}, *area);
    }
    if (whole) {
        page::PutPixels(canvas_.data(), size.width, size.height, {0, 0, size.width, size.height});
    } else if (area) {
        page::PutPixels(canvas_.data(), size.width, size.height, *area);
    }
    drawn_ = true;
    shown_ = std::move(frame);
    shownBorderRgb_ = borderRgb;
    shownShiftPixels_ = shiftPixels;
    width_ = size.width;
    height_ = size.height;
}

}  // namespace darv
