#pragma once

#include <cstdint>
#include <string>

namespace darv {

// The host's local time as the PC's clock gave it, for the window and the
// browser alike.

// "HH:MM:SS"; a leap second reads as 59.
std::string LocalTimeOfDay();

// The timer ticks since midnight, 18.2 a second.
std::uint32_t LocalTickCount();

}  // namespace darv
