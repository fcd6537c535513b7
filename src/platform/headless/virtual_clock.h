#pragma once

#include <cstdint>
#include <string>

namespace darv {

// Time on the headless machine: a count of microseconds since the session
// began, which moves only when the machine says so. Whole microseconds keep
// every run exactly repeatable, free of rounding drift.
class VirtualClock {
public:
    // startSecondOfDay: the time of day when the session begins (0..86399).
    // tickLowByte: the low byte that the tick count shows at that moment.
    VirtualClock(int startSecondOfDay, std::uint8_t tickLowByte);

    std::int64_t ElapsedMicros() const { return elapsedMicros_; }
    double ElapsedSeconds() const { return elapsedMicros_ / 1e6; }
    void Advance(std::int64_t micros);

    // "HH:MM:SS", wrapping at midnight.
    std::string TimeOfDay() const;
    // Ticks since midnight at 18.2 per second, starting from the chosen low byte.
    std::uint32_t TickCount() const;

private:
    int startSecondOfDay_;
    std::uint32_t startTicks_;
    std::int64_t elapsedMicros_ = 0;
};

inline constexpr std::int64_t kMicrosPerSecond = 1'000'000;
// Seconds to whole microseconds, rounded to the nearest; negative becomes 0.
std::int64_t ToMicros(double seconds);

}  // namespace darv
