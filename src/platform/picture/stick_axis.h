#pragma once

#include <cstdint>

namespace darv {

// A game controller axis as the PC's analog joystick reads it: about 3 at
// one end, 51 in the middle, 100 at the other. A small dead zone keeps a
// stick at rest on the centre; beyond it the reading grows smoothly.
inline constexpr int kStickLowest = 3;
inline constexpr int kStickCentre = 51;
inline constexpr int kStickHighest = 100;
inline constexpr double kStickDeadZone = 0.15;  // of the axis' half range

int StickReadingOfAxis(std::int16_t axisValue);

}  // namespace darv
