#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace darv {

// The environment variable that carries the block from one program to the
// program it starts, in the form of HandoffBlock::Format.
inline constexpr const char* kHandoffVariable = "DARVOLT_HANDOFF";

// The three bytes that the launcher leaves at 0000:04F0 for the game programs.
struct HandoffBlock {
    std::uint8_t colourDisplay = 1;    // 1 colour display, anything else black-and-white
    std::uint8_t horizontalSync = 45;  // register 2 of the display controller
    std::uint8_t joystickPresent = 0;  // 1 when joystick A answered

    friend bool operator==(const HandoffBlock&, const HandoffBlock&) = default;

    // The form that DARVOLT_HANDOFF carries to a started program: three
    // decimal bytes separated by commas, "1,45,0".
    static std::optional<HandoffBlock> Parse(std::string_view text);
    std::string Format() const;
};

}  // namespace darv
