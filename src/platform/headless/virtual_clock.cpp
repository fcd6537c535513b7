#include "platform/headless/virtual_clock.h"

#include <cassert>
#include <cmath>
#include <cstdio>

namespace darv {

namespace {
constexpr int kSecondsPerDay = 24 * 60 * 60;
// 18.2 ticks per second, kept as a fraction so that tick counts stay exact.
constexpr std::int64_t kTicksPerTenSeconds = 182;
}  // namespace

std::int64_t ToMicros(double seconds) {
    if (!(seconds > 0)) return 0;
    if (seconds >= static_cast<double>(kClockCapacitySeconds)) return kClockCapacityMicros;
    return std::llround(seconds * kMicrosPerSecond);
}

VirtualClock::VirtualClock(int startSecondOfDay, std::uint8_t tickLowByte)
    : startSecondOfDay_(startSecondOfDay) {
    assert(startSecondOfDay >= 0 && startSecondOfDay < kSecondsPerDay);
    // The count a real timer would show at that time of day, with its low
    // byte replaced by the chosen one: the low byte seeds the game's random
    // numbers, the rest only has to look plausible.
    const std::uint32_t ticksAtStart =
        static_cast<std::uint32_t>(startSecondOfDay * kTicksPerTenSeconds / 10);
    startTicks_ = (ticksAtStart & ~0xFFu) | tickLowByte;
}

void VirtualClock::Advance(std::int64_t micros) {
    assert(micros >= 0 && micros <= MicrosLeft());
    elapsedMicros_ += micros;
}

std::string VirtualClock::TimeOfDay() const {
    const auto second = static_cast<unsigned>(
        (startSecondOfDay_ + elapsedMicros_ / kMicrosPerSecond) % kSecondsPerDay);
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", second / 3600, second / 60 % 60,
                  second % 60);
    return text;
}

std::uint32_t VirtualClock::TickCount() const {
    const std::int64_t ticks = elapsedMicros_ * kTicksPerTenSeconds / (10 * kMicrosPerSecond);
    return startTicks_ + static_cast<std::uint32_t>(ticks);
}

}  // namespace darv
