/*
 * Turns the three hand-off bytes into comma-separated text and back. Parsing takes one field off
 * the front at each comma and gives up at the first bad one, so a caller gets a complete block or
 * nothing.
 */
#include "platform/adapter/handoff_block.h"

#include <array>
#include <charconv>

namespace darv {
namespace {

// Unsigned from_chars takes no sign or space, and the end check refuses trailing characters: "045"
// gives 45, while "-1", "4x" and "256" give nothing.
std::optional<std::uint8_t> ParseByte(std::string_view text) {
    if (text.empty() || text.size() > 3) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value > 255) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
}

}  // namespace

std::optional<HandoffBlock> HandoffBlock::Parse(std::string_view text) {
    std::array<std::uint8_t, 3> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::size_t comma = text.find(',');
        const bool last = i + 1 == bytes.size();
        // Exactly two commas: none left after the last field, one before every other.
        if (last != (comma == std::string_view::npos)) return std::nullopt;
        // The last field has no comma, and npos makes substr take all that is left.
        const auto byte = ParseByte(text.substr(0, comma));
        if (!byte) return std::nullopt;
        bytes[i] = *byte;
        if (!last) text.remove_prefix(comma + 1);
    }
    return HandoffBlock{bytes[0], bytes[1], bytes[2]};
}

std::string HandoffBlock::Format() const {
    return std::to_string(colourDisplay) + "," + std::to_string(horizontalSync) + "," +
           std::to_string(joystickPresent);
}

}  // namespace darv
