/*
 * Draws a frame through SDL's renderer: the pixels are uploaded to a texture, the window is
 * cleared to the border colour, and the texture is stretched over the rectangle from
 * LayOutPicture. The texture is made on first use and kept between frames; Reset drops it, and the
 * next Present makes a new one.
 */
#include "platform/sdl/renderer_presenter.h"

#include "platform/picture/picture_layout.h"

namespace darv {
namespace {

// The colour is packed as 0xRRGGBB; each cast keeps the lowest byte after the shift.
void SetDrawColour(SDL_Renderer* renderer, std::uint32_t rgb) {
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb), SDL_ALPHA_OPAQUE);
}

}  // namespace

std::variant<std::unique_ptr<RendererPresenter>, std::string> RendererPresenter::Create(
    SDL_Window* window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to software drawing where no accelerated renderer can be had.
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) return std::string{SDL_GetError()};
    return std::unique_ptr<RendererPresenter>{new RendererPresenter{renderer}};
}

RendererPresenter::~RendererPresenter() {
    // The texture goes first: destroying the renderer frees its textures, which would leave
    // texture_ dangling.
    Reset();
    SDL_DestroyRenderer(renderer_);
}

void RendererPresenter::Reset() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureWidth_ = 0;
}

void RendererPresenter::Present(const Frame& frame, std::uint32_t borderRgb, int shiftPixels,
                                bool /*whole: a renderer always draws the whole window*/) {
    UploadFrame(frame);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const PictureLayout layout = LayOutPicture(width, height, shiftPixels);
    SetDrawColour(renderer_, borderRgb);
    // Repainted every time, as the back buffer's contents are not guaranteed to survive a present.
    SDL_RenderClear(renderer_);
    if (texture_ != nullptr) {
        const SDL_Rect target{layout.picture.x, layout.picture.y, layout.picture.width,
                              layout.picture.height};
        SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    }
    SDL_RenderPresent(renderer_);
}

void RendererPresenter::UploadFrame(const Frame& frame) {
    if (texture_ == nullptr || textureWidth_ != frame.width) {
        Reset();
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     frame.width, frame.height);
        // Present then shows the border alone, and the next frame tries again.
        if (texture_ == nullptr) return;
        textureWidth_ = frame.width;
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(texture_, nullptr, frame.rgb.data(),
                      frame.width * static_cast<int>(sizeof(std::uint32_t)));
}

}  // namespace darv
