#pragma once

#include <cstdint>

namespace darv {

// The low byte of the timer's tick count: ticks of 1/18.2 second since local midnight, as the
// one-player program seeds its random numbers.
std::uint8_t SeedFromClock();

}  // namespace darv
