#pragma once

#include <SDL.h>

#include <functional>

#include "platform/pointer.h"
#include "platform/sdl/audio_output.h"
#include "platform/sdl/key_queue.h"
#include "platform/sdl/key_translation.h"
#include "platform/sdl/sdl_joystick.h"
#include "platform/sdl/sdl_window.h"

namespace darv {

// The one place where the window's events are read: keys go to the key queue
// and clicks on the picture, as its pixels, to the click queue; the port's
// own keys act at once, the window is redrawn when it needs it.
// Every wait of the program (for a key, a pause, a tone) waits here, blocked
// on the events, never spinning.
class EventPump {
public:
    EventPump(SdlWindow& window, KeyQueue& keys, ClickQueue& clicks, AudioOutput& audio,
              SdlJoystick& joystick, std::function<void()> onScreenshot,
              std::function<void()> onSettingsChanged,
              std::function<void(double nowSeconds)> afterEvents);

    // Waits up to the time for the next event, then handles every waiting one.
    // True when something arrived.
    bool WaitOnce(double maxSeconds);
    // Keeps the window alive until the steady-clock time has come.
    void WaitUntil(double deadlineSeconds);
    // Waits for the user: up to 10 ms while the user is busy; once nothing has
    // happened for a second, up to 50 ms, which keeps an idle program's wake-ups
    // few. Every event ends the wait at once.
    void WaitForUser();
    // Handles waiting events without blocking; cheap enough for a search's
    // key polls, as it looks at the window only every few milliseconds.
    void PollSoon();

    static double Now();

private:
    void Handle(const SDL_Event& event);
    void HandleKeyDown(const SDL_KeyboardEvent& key);
    void HandleText(const char* utf8);
    // A left click on the picture goes to the click queue as its pixel.
    void HandleClick(const SDL_MouseButtonEvent& button);
    void RunCommand(PortCommand command);
    void AfterEvents();

    SdlWindow& window_;
    KeyQueue& keys_;
    ClickQueue& clicks_;
    AudioOutput& audio_;
    SdlJoystick& joystick_;
    std::function<void()> onScreenshot_;
    std::function<void()> onSettingsChanged_;
    std::function<void(double nowSeconds)> afterEvents_;
    bool swallowText_ = false;
    double lastPollSeconds_ = -1.0;
    double lastEventSeconds_ = 0.0;
};

}  // namespace darv
