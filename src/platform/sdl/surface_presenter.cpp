/*
 * Draws the scaled picture into the window's framebuffer and sends SDL only the rectangle that
 * changed since the last present. Present compares the frame, border colour, shift and surface
 * size with the values kept from last time; a difference in anything but the pixels forces a full
 * redraw. Those values describe what the framebuffer holds, so they are stored only at the end,
 * and an early return leaves them as they were.
 */
#include "platform/sdl/surface_presenter.h"

#include <cassert>
#include <string_view>

#include "platform/picture/changed_area.h"
#include "platform/picture/picture_layout.h"

namespace darv {
namespace {

// Takes 0xRRGGBB; the casts keep the low eight bits, so 0x123456 splits into 0x12, 0x34 and 0x56.
Uint32 MapRgb(const SDL_PixelFormat& format, std::uint32_t rgb) {
    return SDL_MapRGB(&format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                      static_cast<Uint8>(rgb));
}

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

bool FramebufferPresentsPixels(const char* videoDriver) {
    return videoDriver != nullptr && std::string_view{videoDriver} == "x11";
}

std::variant<std::unique_ptr<SurfacePresenter>, std::string> SurfacePresenter::Create(
    SDL_Window* window) {
    // Otherwise SDL would keep the framebuffer in a texture of its own and
    // draw the whole window through a renderer at every update.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return std::string{SDL_GetError()};
    // Present writes the pixels as 32-bit values, so no other size will do.
    if (surface->format->BytesPerPixel != 4) return std::string{"framebuffer not 32 bits a pixel"};
    return std::unique_ptr<SurfacePresenter>{new SurfacePresenter{window}};
}

void SurfacePresenter::Present(const Frame& frame, std::uint32_t borderRgb, int shiftPixels,
                               bool whole) {
    // Fetched at every present: a resize or a fullscreen toggle replaces it.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr || surface->format->BytesPerPixel != 4) return;
    whole = whole || !drawn_ || surface->w != shownWidth_ || surface->h != shownHeight_ ||
            borderRgb != shownBorderRgb_ || shiftPixels != shownShiftPixels_ ||
            frame.width != shown_.width || frame.height != shown_.height;
    const PictureLayout layout = LayOutPicture(surface->w, surface->h, shiftPixels);
    scaler_.Place(layout.picture, frame.width, frame.height);
    std::optional<PixelRect> area;
    if (whole) {
        area = scaler_.WholeArea(surface->w, surface->h);
    } else if (const auto changed = ChangedArea(shown_, frame)) {
        area = scaler_.TargetArea(*changed, surface->w, surface->h);
        // shown_ keeps the older frame, so this change still counts in the next comparison.
        if (!area) return;  // too small a change to reach a window pixel
    } else {
        return;
    }

    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    // The border colour fills the whole surface first, and the picture is then scaled over it.
    if (whole) SDL_FillRect(surface, nullptr, MapRgb(*surface->format, borderRgb));
    if (area) {
        assert(surface->pitch % 4 == 0);
        // The pitch is in bytes and the target counts pixels: 3200 bytes make a row step of 800,
        // which may be more than the visible width.
        const PixelTarget target{static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4,
                                 surface->w, surface->h};
        scaler_.Scale(NativePixels(frame, *surface->format), target, *area);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);

    if (whole) {
        SDL_UpdateWindowSurface(window_);
    } else {
        // area is set here, since a partial present without one has already returned.
        const SDL_Rect rect = ToSdl(*area);
        SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    }
    drawn_ = true;
    shown_ = frame;
    shownBorderRgb_ = borderRgb;
    shownShiftPixels_ = shiftPixels;
    shownWidth_ = surface->w;
    shownHeight_ = surface->h;
}

// The result points into the frame or into native_, so it holds only while the frame lives and
// until the next call.
const std::uint32_t* SurfacePresenter::NativePixels(const Frame& frame,
                                                    const SDL_PixelFormat& format) {
    // This format already has the frame's 0xRRGGBB layout, so no copy is needed.
    if (format.format == SDL_PIXELFORMAT_RGB888) return frame.rgb.data();
    native_.resize(frame.rgb.size());
    // A frame holds a handful of colours, mostly in runs.
    std::uint32_t lastRgb = frame.rgb.empty() ? 0 : frame.rgb[0];
    // The last conversion is reused while the colour repeats: 300 black, 20 white and 320 black
    // pixels take three MapRgb calls, not 640.
    Uint32 lastNative = MapRgb(format, lastRgb);
    for (std::size_t i = 0; i < frame.rgb.size(); ++i) {
        if (frame.rgb[i] != lastRgb) {
            lastRgb = frame.rgb[i];
            lastNative = MapRgb(format, lastRgb);
        }
        native_[i] = lastNative;
    }
    return native_.data();
}

}  // namespace darv
