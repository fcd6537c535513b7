/*
 * Carries the three hand-off bytes through text: what FormatHandoff writes, ParseHandoff reads
 * back unchanged, and an unset variable ends as nullopt just as malformed text does.
 */
#include "platform/host/handoff_environment.h"

#include <charconv>
#include <cstdlib>

namespace darv {

std::string FormatHandoff(const HandoffBytes& bytes) {
    return std::to_string(bytes[0]) + "," + std::to_string(bytes[1]) + "," +
           std::to_string(bytes[2]);
}

std::optional<HandoffBytes> ParseHandoff(std::string_view text) {
    HandoffBytes bytes{};
    const char* position = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) {
            if (position == end || *position != ',') return std::nullopt;
            ++position;
        }
        unsigned value = 0;
        const auto [next, error] = std::from_chars(position, end, value);
        // from_chars takes no sign or leading space and fails on an empty field. 256 parses, so it
        // is refused here before the cast would wrap it to 0.
        if (error != std::errc{} || value > 255) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(value);
        position = next;
    }
    if (position != end) return std::nullopt;
    return bytes;
}

std::optional<HandoffBytes> HandoffFromEnvironment() {
    const char* text = std::getenv(kHandoffVariable);
    if (text == nullptr) return std::nullopt;
    return ParseHandoff(text);
}

}  // namespace darv
