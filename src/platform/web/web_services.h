#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/program_entry.h"
#include "platform/programs.h"
#include "platform/speaker.h"
#include "platform/web/browser_pump.h"

namespace darv {

// The keyboard of the page, in the PC's forms.
class WebKeyboard : public Keyboard {
public:
    explicit WebKeyboard(BrowserPump& pump) : pump_(pump) {}

    std::string Poll() override;
    // Yields to the browser for a few milliseconds, or until a key comes.
    void Idle() override;
    // Sleeps until a key comes or the program's clock needs it again.
    void IdleFor(double quietSeconds) override;

private:
    BrowserPump& pump_;
};

// The browser's time of day and steady clock; pauses yield to the browser.
class WebClock : public Clock {
public:
    explicit WebClock(BrowserPump& pump) : pump_(pump) {}

    std::string TimeOfDay() override;
    std::uint32_t TickCount() override;
    double SteadySeconds() override;
    void Sleep(double seconds) override;

private:
    BrowserPump& pump_;
};

// The speaker through Web Audio. A call in the foreground returns once its
// sound has been heard; before the page may make sound it still takes as long.
class WebSpeaker : public Speaker {
public:
    explicit WebSpeaker(BrowserPump& pump) : pump_(pump) {}

    void Tone(double frequencyHz, double durationTicks) override;
    void Note(double frequencyHz, double durationSeconds, bool background) override;
    void SetMuted(bool muted) { muted_ = muted; }
    bool Muted() const { return muted_; }

private:
    BrowserPump& pump_;
    double queueEndSeconds_ = 0.0;  // when everything queued has been heard
    bool muted_ = false;
};

// Starts a program of the registry by switching to it in the same page:
// Start throws ProgramSwitch, which the page's runner catches, so memory and
// the hand-off block travel with it.
class WebPrograms final : public Programs {
public:
    explicit WebPrograms(const ProgramRegistry& registry) : registry_(registry) {}

    // Does not return when the program exists.
    StartError Start(std::string_view name) override;

private:
    const ProgramRegistry& registry_;
};

}  // namespace darv
