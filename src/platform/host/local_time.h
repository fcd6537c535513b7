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

// The name of a screenshot taken at the given local time, and now:
// "darvolt-YYYYMMDD-HHMMSS.png".
std::string ScreenshotName(int year, int month, int day, int hour, int minute, int second);
std::string LocalScreenshotName();

}  // namespace darv
