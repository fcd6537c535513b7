#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace darv {

// Register 2 of the display controller at the standard picture position of
// the 40-column modes; the display dialogue keeps the value within 39..45.
inline constexpr int kStandardHorizontalSync = 45;

// What the launcher knows about the monitor: kept in the preferences file,
// chosen in the display dialogue and handed to the game programs.
struct DisplaySettings {
    std::int16_t colourDisplay = 1;  // 1 colour, anything else black-and-white
    std::int16_t horizontalSync = kStandardHorizontalSync;

    friend bool operator==(const DisplaySettings&, const DisplaySettings&) = default;
};

// What a byte of the hand-off block or display-controller register 2 keeps
// of a setting.
inline std::uint8_t LowByte(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

// The picture put in place and the settings left in hand-off bytes 0 and 1
// (their low bytes) for the game program that is started next.
void ApplyDisplaySettings(Platform& platform, const DisplaySettings& settings);

}  // namespace darv
