#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/adapter/adapter.h"
#include "platform/sdl/window_presenter.h"

namespace darv {

struct WindowOptions {
    std::string title;
    int startingFactor = 4;
    bool fullscreen = false;
};

// The window that shows the adapter's picture: integer-scaled with the 4:3
// correction, nearest-neighbour sampled, on the border colour, moved right
// as register 2 says. It draws only when the picture changed or the window
// needs it, at most twice a display refresh. On X11 it draws into the window's
// framebuffer and sends only what changed; elsewhere through a renderer, which
// knows the drawable size of HiDPI windows.
class SdlWindow {
public:
    explicit SdlWindow(const Adapter& adapter);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // The reason when no window can be opened.
    std::optional<std::string> Open(const WindowOptions& options);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }
    bool Fullscreen() const;

    void ToggleFullscreen();
    void SetTitle(const std::string& title);
    // The whole window must be drawn again (exposed, resized, renderer reset).
    void Invalidate() { invalid_ = true; }
    // The renderer lost its textures.
    void RendererReset();

    // The pixel of the adapter's picture under a point of the window, in the
    // window's coordinates as mouse events give them; none on the border.
    std::optional<Point> PicturePixelAt(int windowX, int windowY) const;
    const Adapter& adapter() const { return adapter_; }

    // Seconds until a present is due: 0 now, infinity when nothing changed.
    double SecondsUntilPresent(double nowSeconds) const;
    void PresentIfDue(double nowSeconds);

private:
    bool PictureChanged() const;
    void SetFullscreen(bool fullscreen);
    // Fullscreen without a window manager: the window itself, without its
    // border, moved and sized to cover the screen, and put back.
    void CoverScreen(bool cover);
    std::optional<std::string> CreateSdlWindow(const WindowOptions& options);

    const Adapter& adapter_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<WindowPresenter> presenter_;
    std::uint64_t shownGeneration_ = 0;
    bool invalid_ = true;
    double lastPresentSeconds_ = -1.0;
    double refreshSeconds_ = 1.0 / 60.0;
    bool coversScreen_ = false;
    SDL_Rect windowed_{};  // where the window was before it covered the screen
};

}  // namespace darv
