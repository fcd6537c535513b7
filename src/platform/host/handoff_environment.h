#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace darv {

// The three hand-off bytes cross from one program to the next in this
// environment variable, as decimal "C,H,J" (colour display, horizontal sync,
// joystick present), since a started program gets fresh low memory.
inline constexpr const char* kHandoffVariable = "DARVOLT_HANDOFF";

using HandoffBytes = std::array<std::uint8_t, 3>;

std::string FormatHandoff(const HandoffBytes& bytes);
// nullopt unless the text is three numbers 0..255 separated by commas.
std::optional<HandoffBytes> ParseHandoff(std::string_view text);
// The bytes the running program was started with, if any.
std::optional<HandoffBytes> HandoffFromEnvironment();

}  // namespace darv
