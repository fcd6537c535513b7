#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/sdl/audio_output.h"
#include "platform/sdl/event_pump.h"
#include "platform/sdl/key_queue.h"
#include "platform/speaker.h"

namespace darv {

// The keyboard of the window: keys typed into it, in the PC's forms.
class SdlKeyboard : public Keyboard {
public:
    SdlKeyboard(EventPump& pump, KeyQueue& keys) : pump_(pump), keys_(keys) {}

    std::string Poll() override;
    // Blocks for a few milliseconds, or until the user does something.
    void Idle() override;
    bool Closed() const override { return keys_.Closed(); }

private:
    EventPump& pump_;
    KeyQueue& keys_;
};

// The host's time of day and a steady clock; pauses keep the window alive.
class SdlClock : public Clock {
public:
    explicit SdlClock(EventPump& pump) : pump_(pump) {}

    std::string TimeOfDay() override;
    std::uint32_t TickCount() override;
    double SteadySeconds() override { return EventPump::Now(); }
    void Sleep(double seconds) override;

private:
    EventPump& pump_;
};

// The speaker: tones and notes in one queue, played by the audio output. A
// call in the foreground returns once its sound has been played; without a
// sound device it still takes as long.
class SdlSpeaker : public Speaker {
public:
    SdlSpeaker(EventPump& pump, AudioOutput& audio) : pump_(pump), audio_(audio) {}

    void Tone(double frequencyHz, double durationTicks) override;
    void Note(double frequencyHz, double durationSeconds, bool background) override;

private:
    void WaitFor(std::uint64_t tone);

    EventPump& pump_;
    AudioOutput& audio_;
    double queueEndSeconds_ = 0.0;  // when everything queued has been heard
};

}  // namespace darv
