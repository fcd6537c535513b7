#include "platform/sdl/sdl_services.h"

#include <algorithm>

#include "platform/host/local_time.h"

namespace darv {
namespace {

// How long past its expected end a tone may take before the wait gives up on
// the sound device.
constexpr double kLateToneSeconds = 0.5;
constexpr double kToneCheckSeconds = 0.002;

}  // namespace

std::string SdlKeyboard::Poll() {
    if (keys_.Empty()) pump_.PollSoon();
    return keys_.Pop();
}

void SdlKeyboard::Idle() {
    if (keys_.Empty()) pump_.WaitForUser();
}

std::string SdlClock::TimeOfDay() {
    return LocalTimeOfDay();
}

std::uint32_t SdlClock::TickCount() {
    return LocalTickCount();
}

void SdlClock::Sleep(double seconds) {
    if (seconds <= 0.0) {
        pump_.PollSoon();
        return;
    }
    pump_.WaitUntil(EventPump::Now() + seconds);
}

void SdlSpeaker::Tone(double frequencyHz, double durationTicks) {
    Note(frequencyHz, durationTicks / kTicksPerSecond, false);
}

void SdlSpeaker::Note(double frequencyHz, double durationSeconds, bool background) {
    durationSeconds = std::max(durationSeconds, 0.0);
    queueEndSeconds_ = std::max(queueEndSeconds_, EventPump::Now()) + durationSeconds;
    const std::uint64_t tone = audio_.Push(frequencyHz, durationSeconds);
    if (!background) WaitFor(tone);
}

void SdlSpeaker::WaitFor(std::uint64_t tone) {
    pump_.WaitUntil(queueEndSeconds_);
    if (tone == 0) return;  // no sound device: the timing is all there is
    const double giveUp = queueEndSeconds_ + kLateToneSeconds;
    while (audio_.FinishedThrough() < tone && EventPump::Now() < giveUp) {
        pump_.WaitOnce(kToneCheckSeconds);
    }
}

}  // namespace darv
