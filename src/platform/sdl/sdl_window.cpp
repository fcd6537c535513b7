#include "platform/sdl/sdl_window.h"

#include <limits>

#include "platform/sdl/picture_layout.h"

namespace darv {
namespace {

constexpr double kFallbackRefreshHz = 60.0;

void SetDrawColour(SDL_Renderer* renderer, std::uint32_t rgb) {
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb), SDL_ALPHA_OPAQUE);
}

}  // namespace

SdlWindow::SdlWindow(const Adapter& adapter) : adapter_(adapter) {}

SdlWindow::~SdlWindow() {
    Close();
}

std::optional<std::string> SdlWindow::Open(const WindowOptions& options) {
    if (window_ != nullptr) return std::nullopt;
    SDL_Rect usable{0, 0, 1 << 14, 1 << 14};
    SDL_GetDisplayUsableBounds(0, &usable);
    const WindowSize size = StartingWindowSize(options.startingFactor, usable.w, usable.h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (window_ == nullptr) return std::string{SDL_GetError()};
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        std::string reason = SDL_GetError();
        Close();
        return reason;
    }
    SDL_SetWindowMinimumSize(window_, kPictureUnitsWide / 2, kPictureUnitsHigh / 2);
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    const bool known = SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0;
    refreshSeconds_ =
        1.0 / (known && mode.refresh_rate > 0 ? mode.refresh_rate : kFallbackRefreshHz);
    SDL_ShowCursor(options.fullscreen ? SDL_DISABLE : SDL_ENABLE);
    invalid_ = true;
    return std::nullopt;
}

void SdlWindow::Close() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    textureWidth_ = 0;
}

bool SdlWindow::Fullscreen() const {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::ToggleFullscreen() {
    if (window_ == nullptr) return;
    const bool fullscreen = !Fullscreen();
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The mouse has no use in the game; keep it out of the fullscreen picture.
    SDL_ShowCursor(fullscreen ? SDL_DISABLE : SDL_ENABLE);
    invalid_ = true;
}

void SdlWindow::SetTitle(const std::string& title) {
    if (window_ != nullptr) SDL_SetWindowTitle(window_, title.c_str());
}

void SdlWindow::RendererReset() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureWidth_ = 0;
    invalid_ = true;
}

bool SdlWindow::PictureChanged() const {
    return invalid_ || adapter_.Generation() != shownGeneration_;
}

double SdlWindow::SecondsUntilPresent(double nowSeconds) const {
    if (window_ == nullptr || !PictureChanged()) return std::numeric_limits<double>::infinity();
    const double due = lastPresentSeconds_ + refreshSeconds_;
    return nowSeconds >= due || lastPresentSeconds_ < 0 ? 0.0 : due - nowSeconds;
}

void SdlWindow::PresentIfDue(double nowSeconds) {
    if (SecondsUntilPresent(nowSeconds) > 0.0) return;
    shownGeneration_ = adapter_.Generation();
    invalid_ = false;
    UploadFrame(adapter_.Render());
    Draw();
    lastPresentSeconds_ = nowSeconds;
}

void SdlWindow::UploadFrame(const Frame& frame) {
    if (texture_ == nullptr || textureWidth_ != frame.width) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     frame.width, frame.height);
        if (texture_ == nullptr) return;
        textureWidth_ = frame.width;
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(texture_, nullptr, frame.rgb.data(),
                      frame.width * static_cast<int>(sizeof(std::uint32_t)));
}

void SdlWindow::Draw() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const PictureLayout layout = LayOutPicture(width, height, adapter_.HorizontalShiftPixels());
    SetDrawColour(renderer_, adapter_.BorderRgb());
    SDL_RenderClear(renderer_);
    if (texture_ != nullptr) {
        const SDL_Rect target{layout.picture.x, layout.picture.y, layout.picture.width,
                              layout.picture.height};
        SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace darv
