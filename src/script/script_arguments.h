#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/headless/headless_options.h"
#include "script/script_command.h"

namespace darv {

// darvscript [options] PROGRAM [SCRIPT]
struct ScriptInvocation {
    HeadlessOptions options;
    std::string program;                          // as given
    std::optional<std::filesystem::path> script;  // standard input when absent
};

inline constexpr std::string_view kScriptUsage =
    "usage: darvscript [options] PROGRAM [SCRIPT]\n"
    "  PROGRAM             darvolt, darv1 or darv2\n"
    "  SCRIPT              commands, one a line (default: standard input)\n"
    "  --disk DIR          the program's current directory (default: a new temporary folder)\n"
    "  --tick N            the tick count's low byte at start, 0..255\n"
    "  --time HH:MM:SS     the time of day at start\n"
    "  --printer FILE      where printer bytes go\n"
    "  --handoff C,H,J     the hand-off block's three bytes (default 1,45,0)\n"
    "  --equipment HEX     the equipment byte (default 21)\n"
    "  --no-display-memory no adapter memory answers at B800:0000\n"
    "  --missing NAME      starting the named program fails as if it were missing\n"
    "  --think SECONDS     the computer thinks at least this long, 0..60 (default 0)\n";

// The command line without the program's own name. Options may come before
// or after the positional arguments, as "--tick 7" or "--tick=7".
std::variant<ScriptInvocation, ScriptError> ParseScriptArguments(
    std::span<const std::string_view> arguments);

// "HH:MM:SS" as seconds after midnight.
std::optional<int> ParseTimeOfDay(std::string_view text);

}  // namespace darv
