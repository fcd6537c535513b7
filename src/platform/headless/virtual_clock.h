#pragma once

#include <cstdint>
#include <string>

namespace darv {

inline constexpr std::int64_t kMicrosPerSecond = 1'000'000;
// The longest a session's clock runs: 10^9 seconds, about 31 years. The
// programs count seconds in 32 bits and the tick count multiplies the
// microseconds by 182, both far inside their range at this figure.
inline constexpr std::int64_t kClockCapacitySeconds = 1'000'000'000;
inline constexpr std::int64_t kClockCapacityMicros = kClockCapacitySeconds * kMicrosPerSecond;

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
    // What is left of the clock's capacity.
    std::int64_t MicrosLeft() const { return kClockCapacityMicros - elapsedMicros_; }
    // micros: 0 to MicrosLeft().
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

// Seconds to whole microseconds, rounded to the nearest; negative (and NaN)
// becomes 0, more than the clock's capacity becomes the capacity.
std::int64_t ToMicros(double seconds);

}  // namespace darv
