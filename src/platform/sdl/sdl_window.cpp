/*
 * Opens the SDL window, pairs it with one of two presenters and decides when the adapter's picture
 * goes to the screen. Open makes the window first and then a presenter bound to it, so Close drops
 * them in the reverse order. SecondsUntilPresent tells how long a present can wait, and
 * PresentIfDue asks it again before drawing. Both depend on the adapter's generation number,
 * compared with the one last shown, and on invalid_, which demands a full redraw after the window
 * itself has changed.
 */
#include "platform/sdl/sdl_window.h"

#include <limits>
#include <variant>

#include "platform/picture/picture_layout.h"
#include "platform/sdl/renderer_presenter.h"
#include "platform/sdl/surface_presenter.h"
#include "platform/sdl/window_manager.h"

namespace darv {
namespace {

constexpr double kFallbackRefreshHz = 60.0;
// Presents are at least half a display refresh apart: a picture that keeps
// changing (a blink, the joystick cursor) is not sent much faster than the
// display shows it, and a key's change right after a present (the move
// clock's second) still reaches the screen within one refresh.
constexpr double kPresentsPerRefresh = 2.0;

}  // namespace

SdlWindow::SdlWindow(const Adapter& adapter) : adapter_(adapter) {}

SdlWindow::~SdlWindow() {
    Close();
}

std::optional<std::string> SdlWindow::Open(const WindowOptions& options) {
    // An open window counts as success, and the new options are ignored.
    if (window_ != nullptr) return std::nullopt;
    if (auto reason = CreateSdlWindow(options)) return reason;
    if (FramebufferPresentsPixels(SDL_GetCurrentVideoDriver())) {
        auto made = SurfacePresenter::Create(window_);
        if (auto* presenter = std::get_if<std::unique_ptr<SurfacePresenter>>(&made)) {
            presenter_ = std::move(*presenter);
        } else {
            // A window that has handed out its framebuffer takes no renderer.
            SDL_DestroyWindow(window_);
            window_ = nullptr;
            // presenter_ is still null, so the new window goes on to the renderer branch below.
            if (auto reason = CreateSdlWindow(options)) return reason;
        }
    }
    if (presenter_ == nullptr) {
        auto made = RendererPresenter::Create(window_);
        if (auto* reason = std::get_if<std::string>(&made)) {
            std::string why = std::move(*reason);
            // Leaves window_ null, so that a later Open starts afresh instead of taking the early
            // return as a success.
            Close();
            return why;
        }
        presenter_ = std::move(std::get<std::unique_ptr<RendererPresenter>>(made));
    }
    SDL_SetWindowMinimumSize(window_, kPictureUnitsWide / 2, kPictureUnitsHigh / 2);
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    const bool known = SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0;
    // SDL reports a rate of 0 when it does not know it, which must not become a divisor. At 60 Hz
    // this gives about 16.7 ms, so presents are at least 8.3 ms apart.
    refreshSeconds_ =
        1.0 / (known && mode.refresh_rate > 0 ? mode.refresh_rate : kFallbackRefreshHz);
    SDL_ShowCursor(options.fullscreen ? SDL_DISABLE : SDL_ENABLE);
    invalid_ = true;
    return std::nullopt;
}

std::optional<std::string> SdlWindow::CreateSdlWindow(const WindowOptions& options) {
    // These bounds, 16384 a side, stand in if SDL cannot tell the usable area.
    SDL_Rect usable{0, 0, 1 << 14, 1 << 14};
    SDL_GetDisplayUsableBounds(0, &usable);
    const WindowSize size = StartingWindowSize(options.startingFactor, usable.w, usable.h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Shown once it is fullscreen, so that no window flashes up first.
    if (options.fullscreen) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (window_ == nullptr) return std::string{SDL_GetError()};
    // Close does not clear this, so a value left by an earlier window must not carry over to the
    // new one.
    coversScreen_ = false;
    if (options.fullscreen) {
        SetFullscreen(true);
        SDL_ShowWindow(window_);
    }
    return std::nullopt;
}

void SdlWindow::Close() {
    presenter_.reset();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

// A window that covers the screen through CoverScreen has no fullscreen flag in SDL, so both
// states are checked.
bool SdlWindow::Fullscreen() const {
    if (window_ == nullptr) return false;
    return coversScreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::ToggleFullscreen() {
    if (window_ != nullptr) SetFullscreen(!Fullscreen());
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    // A window that covers the screen goes back the same way, whatever the window manager check
    // would say now, because only CoverScreen knows its old place.
    if (coversScreen_ || (fullscreen && !WindowManagerPlacesWindows(window_))) {
        CoverScreen(fullscreen);
    } else {
        SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    // The mouse has no use in the game; keep it out of the fullscreen picture.
    SDL_ShowCursor(fullscreen ? SDL_DISABLE : SDL_ENABLE);
    invalid_ = true;
}

void SdlWindow::CoverScreen(bool cover) {
    if (cover) {
        // Saved for the way back. Covering twice in a row would overwrite this with the screen's
        // own rectangle; ToggleFullscreen avoids that by asking Fullscreen first.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        const int display = SDL_GetWindowDisplayIndex(window_);
        SDL_Rect screen{};
        if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &screen) != 0) return;
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, screen.x, screen.y);
        SDL_SetWindowSize(window_, screen.w, screen.h);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    coversScreen_ = cover;
}

void SdlWindow::SetTitle(const std::string& title) {
    if (window_ != nullptr) SDL_SetWindowTitle(window_, title.c_str());
}

void SdlWindow::RendererReset() {
    if (presenter_ != nullptr) presenter_->Reset();
    invalid_ = true;
}

std::optional<Point> SdlWindow::PicturePixelAt(int windowX, int windowY) const {
    if (window_ == nullptr) return std::nullopt;
    // Mouse events count in the window's points; the picture is laid out in
    // its pixels, more of them on a HiDPI screen.
    int pointsWide = 0;
    int pointsHigh = 0;
    int pixelsWide = 0;
    int pixelsHigh = 0;
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    SDL_GetWindowSizeInPixels(window_, &pixelsWide, &pixelsHigh);
    // Keeps the divisions below from dividing by zero.
    if (pointsWide <= 0 || pointsHigh <= 0) return std::nullopt;
    // With 800 points across 1600 pixels, windowX 100 becomes 100 * 1600 / 800 = 200. The product
    // is taken in long long so that it cannot overflow an int.
    const int x = static_cast<int>(static_cast<long long>(windowX) * pixelsWide / pointsWide);
    const int y = static_cast<int>(static_cast<long long>(windowY) * pixelsHigh / pointsHigh);
    // The qualifier is needed, as the member of the same name hides the free function.
    return darv::PicturePixelAt(adapter_, pixelsWide, pixelsHigh, x, y);
}

bool SdlWindow::PictureChanged() const {
    return invalid_ || adapter_.Generation() != shownGeneration_;
}

double SdlWindow::SecondsUntilPresent(double nowSeconds) const {
    if (window_ == nullptr || !PictureChanged()) return std::numeric_limits<double>::infinity();
    const double due = lastPresentSeconds_ + refreshSeconds_ / kPresentsPerRefresh;
    // With the last present at 10.000 s and a 60 Hz display, the next is due at about 10.0083 s,
    // so a call at 10.005 s returns about 0.0033. A negative last time means nothing was presented
    // yet, and the first picture is due at once.
    return nowSeconds >= due || lastPresentSeconds_ < 0 ? 0.0 : due - nowSeconds;
}

void SdlWindow::PresentIfDue(double nowSeconds) {
    // Without a window the wait is infinite, so this also keeps a null presenter_ from being used
    // below.
    if (SecondsUntilPresent(nowSeconds) > 0.0) return;
    const bool whole = invalid_;
    shownGeneration_ = adapter_.Generation();
    invalid_ = false;
    presenter_->Present(adapter_.Render(), adapter_.BorderRgb(), adapter_.HorizontalShiftPixels(),
                        whole);
    lastPresentSeconds_ = nowSeconds;
}

}  // namespace darv
