#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/adapter/adapter.h"

namespace darv {

struct WindowOptions {
    std::string title;
    int startingFactor = 4;
    bool fullscreen = false;
};

// The window that shows the adapter's picture: integer-scaled with the 4:3
// correction, nearest-neighbour sampled, on the border colour, moved right
// as register 2 says. It draws only when the picture changed or the window
// needs it, at most once a display refresh.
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
    void RendererReset();

    // Seconds until a present is due: 0 now, infinity when nothing changed.
    double SecondsUntilPresent(double nowSeconds) const;
    void PresentIfDue(double nowSeconds);

private:
    bool PictureChanged() const;
    void UploadFrame(const Frame& frame);
    void Draw();

    const Adapter& adapter_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    std::uint64_t shownGeneration_ = 0;
    bool invalid_ = true;
    double lastPresentSeconds_ = -1.0;
    double refreshSeconds_ = 1.0 / 60.0;
};

}  // namespace darv
