/*
 * Turns the words of a command line into a ScriptInvocation, or into a ScriptError for the first
 * problem met. One pass stores option values as it finds them and sets the other words aside;
 * these are counted and assigned after the loop, which is why options may stand on either side of
 * them. The small parsers return nullopt for malformed or out-of-range text, and the loop turns
 * that into a message naming the option. On an error the half-filled invocation is dropped.
 */
#include "script/script_arguments.h"

#include <charconv>
#include <vector>

namespace darv {

namespace {

std::optional<int> Number(std::string_view text, int base = 10) {
    int value = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be used up, so "12x" fails, as does a number too large for int. A
    // leading minus is accepted, which leaves range checks to the callers.
    if (text.empty() || error != std::errc{} || rest != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> Byte(std::string_view text) {
    const auto value = Number(text);
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    return value;
}

// "21", "21h" or "0x21".
std::optional<int> HexByte(std::string_view text) {
    // Either the prefix or the suffix is removed, not both: "0x21" and "21h" both give 33, but
    // "0x21h" fails on the leftover h.
    if (text.starts_with("0x") || text.starts_with("0X"))
        text.remove_prefix(2);
    else if (text.ends_with('h') || text.ends_with('H'))
        text.remove_suffix(1);
    const auto value = Number(text, 16);
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    return value;
}

// Seconds as a decimal number, 0..60.
std::optional<double> Seconds(std::string_view text) {
    double value = 0.0;
    // The fixed format takes no exponent: "1e1" stops at the e and is then refused as not used up.
    const auto [rest, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (text.empty() || error != std::errc{} || rest != text.data() + text.size()) {
        return std::nullopt;
    }
    // Written as a negated range so that NaN, which from_chars can read, fails too.
    if (!(value >= 0.0 && value <= 60.0)) return std::nullopt;
    return value;
}

ScriptError Error(std::string message) {
    return ScriptError{std::move(message)};
}

}  // namespace

std::optional<int> ParseTimeOfDay(std::string_view text) {
    // The fields have fixed widths, so "9:30:00" is refused for its missing zero. The size test
    // comes first to make the indexing valid.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
    const auto hours = Number(text.substr(0, 2));
    const auto minutes = Number(text.substr(3, 2));
    const auto seconds = Number(text.substr(6, 2));
    // The lower bounds matter because a two-character field such as "-5" passes Number.
    if (!hours || !minutes || !seconds || *hours < 0 || *hours > 23 || *minutes < 0 ||
        *minutes > 59 || *seconds < 0 || *seconds > 59) {
        return std::nullopt;
    }
    // "01:02:03" gives (1 * 60 + 2) * 60 + 3 = 3723; the largest result is 86399.
    return (*hours * 60 + *minutes) * 60 + *seconds;
}

std::variant<ScriptInvocation, ScriptError> ParseScriptArguments(
    std::span<const std::string_view> arguments) {
    ScriptInvocation invocation;
    HeadlessOptions& options = invocation.options;
    std::vector<std::string_view> positional;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view option = arguments[i];
        if (!option.starts_with("--")) {
            positional.push_back(option);
            continue;
        }
        // Handled before the search for a value, since this option has none and would otherwise
        // swallow the next word.
        if (option == "--no-display-memory") {
            options.displayMemoryAnswers = false;
            continue;
        }
        std::optional<std::string_view> value;
        // The first '=' divides name from value, so "--disk=a=b" names the folder "a=b". Without
        // one the next word is the value, whatever it looks like, and ++i keeps it from being read
        // again as an argument.
        if (const std::size_t equals = option.find('='); equals != std::string_view::npos) {
            value = option.substr(equals + 1);
            option = option.substr(0, equals);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        }
        if (!value) return Error(std::string(option) + ": a value must follow");

        const std::string given(*value);
        if (option == "--disk") {
            options.diskDir = given;
        } else if (option == "--printer") {
            options.printerFile = given;
        } else if (option == "--missing") {
            // Adds to the names already given, so the option can be repeated; for the other
            // options that take a value, the last one given wins.
            options.missingPrograms.insert(given);
        } else if (option == "--tick") {
            const auto tick = Byte(*value);
            if (!tick) return Error("--tick: expected 0..255, got \"" + given + "\"");
            // Byte has already limited the value to 0..255, so the cast loses nothing.
            options.tickLowByte = static_cast<std::uint8_t>(*tick);
        } else if (option == "--time") {
            const auto second = ParseTimeOfDay(*value);
            if (!second) return Error("--time: expected HH:MM:SS, got \"" + given + "\"");
            options.startSecondOfDay = *second;
        } else if (option == "--think") {
            const auto seconds = Seconds(*value);
            if (!seconds) return Error("--think: expected seconds 0..60, got \"" + given + "\"");
            options.minimumThinkingSeconds = *seconds;
        } else if (option == "--handoff") {
            const auto block = HandoffBlock::Parse(*value);
            if (!block)
                return Error("--handoff: expected C,H,J (0..255 each), got \"" + given + "\"");
            options.handoff = *block;
        } else if (option == "--equipment") {
            const auto byte = HexByte(*value);
            if (!byte) return Error("--equipment: expected a hex byte, got \"" + given + "\"");
            options.equipmentByte = static_cast<std::uint8_t>(*byte);
        } else {
            return Error("unknown option " + std::string(option));
        }
    }

    if (positional.empty()) return Error("no PROGRAM given");
    if (positional.size() > 2) return Error("too many arguments");
    // The program name is taken unchecked against the names in the usage text.
    invocation.program = positional[0];
    if (positional.size() == 2) invocation.script = std::filesystem::path(positional[1]);
    return invocation;
}

}  // namespace darv
