#include "platform/sdl/sdl_services.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace darv {
namespace {

// How long past its expected end a tone may take before the wait gives up on
// the sound device.
constexpr double kLateToneSeconds = 0.5;
constexpr double kToneCheckSeconds = 0.002;
constexpr int kSecondsPerDay = 24 * 60 * 60;

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

std::string SdlKeyboard::Poll() {
    if (keys_.Empty()) pump_.PollSoon();
    return keys_.Pop();
}

void SdlKeyboard::Idle() {
    if (keys_.Empty()) pump_.WaitForUser();
}

std::string SdlClock::TimeOfDay() {
    const std::tm local = LocalNow();
    char text[40];  // room for any int, though each field has two digits
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min,
                  std::min(local.tm_sec, 59));
    return text;
}

std::uint32_t SdlClock::TickCount() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    const double fraction =
        std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(whole)).count();
    const int seconds =
        std::min(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec, kSecondsPerDay - 1);
    return static_cast<std::uint32_t>((seconds + std::clamp(fraction, 0.0, 0.999)) *
                                      kTicksPerSecond);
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
