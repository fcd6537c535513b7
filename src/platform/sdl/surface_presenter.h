#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/picture/picture_scaler.h"
#include "platform/sdl/window_presenter.h"

namespace darv {

// Presents through the window's own framebuffer, for video drivers whose
// window coordinates are pixels and whose framebuffer is a native image (X11's
// shared memory). The scaled picture stays in the framebuffer between
// presents, so a change such as the move clock's second sends only the
// rectangle that changed; nothing is drawn through a 3D device.
class SurfacePresenter final : public WindowPresenter {
public:
    // The presenter, or the reason the window's framebuffer cannot hold the
    // picture (none, or not 32 bits a pixel).
    static std::variant<std::unique_ptr<SurfacePresenter>, std::string> Create(SDL_Window* window);
    SurfacePresenter(const SurfacePresenter&) = delete;
    SurfacePresenter& operator=(const SurfacePresenter&) = delete;

    void Present(const Frame& frame, std::uint32_t borderRgb, int shiftPixels, bool whole) override;
    void Reset() override { drawn_ = false; }

private:
    explicit SurfacePresenter(SDL_Window* window) : window_(window) {}
    // The frame in the framebuffer's pixel format.
    const std::uint32_t* NativePixels(const Frame& frame, const SDL_PixelFormat& format);

    SDL_Window* window_;
    PictureScaler scaler_;
    std::vector<std::uint32_t> native_;
    // What the framebuffer holds now.
    bool drawn_ = false;
    Frame shown_;
    std::uint32_t shownBorderRgb_ = 0;
    int shownShiftPixels_ = 0;
    int shownWidth_ = 0;
    int shownHeight_ = 0;
};

// Whether the video driver's windows suit a SurfacePresenter.
bool FramebufferPresentsPixels(const char* videoDriver);

}  // namespace darv
