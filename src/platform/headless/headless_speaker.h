#pragma once

#include <cstdint>
#include <vector>

#include "platform/headless/pacer.h"
#include "platform/headless/virtual_clock.h"
#include "platform/speaker.h"

namespace darv {

// One tone or note as it was played; 0 Hz is a rest.
struct PlayedSound {
    double frequencyHz = 0;
    double seconds = 0;
    friend bool operator==(const PlayedSound&, const PlayedSound&) = default;
};

// Records every tone and note in the order played. Background notes queue
// behind each other on the virtual clock; a foreground sound lets the queue
// and then itself pass before it returns.
class HeadlessSpeaker final : public Speaker {
public:
    HeadlessSpeaker(VirtualClock& clock, Pacer& pacer) : clock_(clock), pacer_(pacer) {}

    void Tone(double frequencyHz, double durationTicks) override;
    void Note(double frequencyHz, double durationSeconds, bool background) override;

    const std::vector<PlayedSound>& Played() const { return played_; }

private:
    void SoundInForeground(double frequencyHz, double seconds);

    VirtualClock& clock_;
    Pacer& pacer_;
    std::vector<PlayedSound> played_;
    std::int64_t queueEndMicros_ = 0;  // when the last queued note stops
};

}  // namespace darv
