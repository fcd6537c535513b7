/*
 * Adds the fraction of the current second to the local time of day, since a tick is shorter than a
 * second.
 */
#include "tools/darvuci/clock_seed.h"

#include <chrono>
#include <ctime>

namespace darv {

std::uint8_t SeedFromClock() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double secondsSinceMidnight =
        local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
        std::chrono::duration<double>(now.time_since_epoch()).count() -
        static_cast<double>(seconds);
    // The timer ticks 1193182 / 65536 times a second.
    const auto ticks = static_cast<std::uint64_t>(secondsSinceMidnight * 1193182.0 / 65536.0);
    // At 01:00:00 the count is 65543, which gives 7; the byte comes round again after 256 ticks,
    // about 14 seconds.
    return static_cast<std::uint8_t>(ticks & 0xFF);
}

}  // namespace darv
