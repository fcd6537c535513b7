#include "platform/sdl/event_pump.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>

namespace darv {
namespace {

// While a joystick press is latched the buttons are looked at this often:
// once a display frame, as games read their controllers, which no press
// short enough to be missed can beat.
constexpr double kButtonSampleSeconds = 1.0 / 60.0;
// Key polls from a busy program look at the window at most this often.
constexpr double kPollIntervalSeconds = 0.005;
constexpr int kVolumeStep = 10;
constexpr double kBusyUserWaitSeconds = 0.010;
constexpr double kIdleUserWaitSeconds = 0.050;
constexpr double kUserIdleAfterSeconds = 1.0;

int ToMilliseconds(double seconds) {
    if (seconds <= 0.0) return 0;
    return static_cast<int>(std::ceil(std::min(seconds, 1.0) * 1000.0));
}

// The characters of UTF-8 text that a PC keyboard could type: codes 32..126.
template <typename Sink>
void ForEachTypedCharacter(const char* utf8, Sink sink) {
    for (const char* c = utf8; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte >= 32 && byte <= 126) sink(static_cast<char>(byte));
    }
}

}  // namespace

EventPump::EventPump(SdlWindow& window, KeyQueue& keys, ClickQueue& clicks, AudioOutput& audio,
                     SdlJoystick& joystick, std::function<void()> onScreenshot,
                     std::function<void()> onSettingsChanged,
                     std::function<void(double nowSeconds)> afterEvents)
    : window_(window),
      keys_(keys),
      clicks_(clicks),
      audio_(audio),
      joystick_(joystick),
      onScreenshot_(std::move(onScreenshot)),
      onSettingsChanged_(std::move(onSettingsChanged)),
      afterEvents_(std::move(afterEvents)) {}

double EventPump::Now() {
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool EventPump::WaitOnce(double maxSeconds) {
    double wait = std::min(maxSeconds, window_.SecondsUntilPresent(Now()));
    if (joystick_.SamplingButtons()) wait = std::min(wait, kButtonSampleSeconds);
    SDL_Event event;
    bool arrived = SDL_WaitEventTimeout(&event, ToMilliseconds(wait)) != 0;
    if (arrived) Handle(event);
    // The wait has just read the window's events: take the rest from the queue alone.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        Handle(event);
        arrived = true;
    }
    lastPollSeconds_ = Now();
    if (arrived) lastEventSeconds_ = lastPollSeconds_;
    AfterEvents();
    return arrived;
}

void EventPump::WaitForUser() {
    const bool userIdle = Now() - lastEventSeconds_ > kUserIdleAfterSeconds;
    WaitOnce(userIdle ? kIdleUserWaitSeconds : kBusyUserWaitSeconds);
}

void EventPump::WaitUntil(double deadlineSeconds) {
    for (double now = Now(); now < deadlineSeconds; now = Now()) WaitOnce(deadlineSeconds - now);
}

void EventPump::PollSoon() {
    const double now = Now();
    if (lastPollSeconds_ >= 0.0 && now - lastPollSeconds_ < kPollIntervalSeconds) return;
    WaitOnce(0.0);
}

void EventPump::AfterEvents() {
    if (joystick_.SamplingButtons()) joystick_.SampleButtons();
    const double now = Now();
    if (afterEvents_) afterEvents_(now);
    window_.PresentIfDue(now);
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // Closing the window ends the program as Ctrl+E does: the next key
            // poll unwinds the program to its end, and the backend closes the
            // window and the audio as after any end.
            keys_.Close();
            break;
        case SDL_KEYDOWN:
            HandleKeyDown(event.key);
            break;
        case SDL_TEXTINPUT:
            HandleText(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A touch screen's taps arrive here too, as SDL turns them into clicks.
            HandleClick(event.button);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_RESTORED) {
                window_.Invalidate();
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            window_.RendererReset();
            break;
        default:
            break;
    }
}

void EventPump::HandleKeyDown(const SDL_KeyboardEvent& key) {
    const KeyAction action = TranslateKeyDown(key.keysym);
    swallowText_ = action.swallowText;
    if (action.command != PortCommand::None) {
        if (key.repeat == 0) RunCommand(action.command);
        return;
    }
    keys_.Push(action.gameKey);
}

void EventPump::HandleText(const char* utf8) {
    // The text of a key press that was already taken as a control key or
    // one of the port's keys.
    if (swallowText_) {
        swallowText_ = false;
        return;
    }
    if (!TextReachesGame(SDL_GetModState())) return;
    ForEachTypedCharacter(utf8, [this](char c) { keys_.Push(std::string(1, c)); });
}

void EventPump::HandleClick(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    if (const auto pixel = window_.PicturePixelAt(button.x, button.y)) clicks_.Push(*pixel);
}

void EventPump::RunCommand(PortCommand command) {
    switch (command) {
        case PortCommand::ToggleFullscreen:
            window_.ToggleFullscreen();
            break;
        case PortCommand::Screenshot:
            onScreenshot_();
            break;
        case PortCommand::ToggleMute:
            audio_.SetMuted(!audio_.Muted());
            onSettingsChanged_();
            break;
        case PortCommand::VolumeUp:
            audio_.SetVolume(audio_.Volume() + kVolumeStep);
            audio_.SetMuted(false);
            onSettingsChanged_();
            break;
        case PortCommand::VolumeDown:
            audio_.SetVolume(audio_.Volume() - kVolumeStep);
            onSettingsChanged_();
            break;
        case PortCommand::None:
            break;
    }
}

}  // namespace darv
