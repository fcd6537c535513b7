#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <variant>

#include "platform/sdl/window_presenter.h"

namespace darv {

// Presents through an SDL_Renderer and a streaming texture: the whole window
// every time, in drawable pixels, so HiDPI displays get the full resolution.
class RendererPresenter final : public WindowPresenter {
public:
    // The presenter, or the reason no renderer could be made for the window.
    static std::variant<std::unique_ptr<RendererPresenter>, std::string> Create(SDL_Window* window);
    RendererPresenter(const RendererPresenter&) = delete;
    RendererPresenter& operator=(const RendererPresenter&) = delete;
    ~RendererPresenter() override;

    void Present(const Frame& frame, std::uint32_t borderRgb, int shiftPixels, bool whole) override;
    void Reset() override;

private:
    explicit RendererPresenter(SDL_Renderer* renderer) : renderer_(renderer) {}
    void UploadFrame(const Frame& frame);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
};

}  // namespace darv
