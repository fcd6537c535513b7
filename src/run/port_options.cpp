/*
 * Turns the command line and the DARVOLT_ variables into one PortSettings, driven by a table with
 * a row for each setting that has both an option and a variable. ReadProgramCommand first checks
 * the arguments and only collects them, then reads the variables of the settings not given, and
 * last applies the collected options. A bad argument ends the reading with an error, while a bad
 * variable mostly costs a warning and leaves the default. UserDataDisk stands apart and only works
 * out a path.
 */
#include "run/port_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>

namespace darv {
namespace {

std::optional<int> WholeNumber(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "4x" stops early and is refused, as are "+4" and " 4",
    // which from_chars does not read. A number too large for int comes back as an error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

// Seconds as a decimal number ("1", "0.5"), within the range.
std::optional<double> Seconds(std::string_view text, double highest) {
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The fixed format reads no exponent, so "1e1" stops at the e and is refused here.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // from_chars also reads "nan", for which both comparisons are false; written as a negated
    // range, the test refuses it.
    if (!(value >= 0.0 && value <= highest)) return std::nullopt;
    return value;
}

bool IsFolder(const std::filesystem::path& path) {
    // With an error code the query does not throw; a path that cannot be examined simply counts as
    // no folder.
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

// One setting: its option, its variable, what it accepts and what stands in
// for a bad variable. `apply` stores a value that reads as the setting.
struct Setting {
    std::string_view option;
    std::string_view variable;
    std::string_view accepted;
    // Only printed in the warning. The value that really applies is the default inside
    // PortSettings, so the two must be kept in step.
    std::string_view fallback;
    // Returns false and leaves `options` untouched when it refuses the value; the reading of the
    // variables relies on that to keep the default.
    bool (*apply)(std::string_view value, PortSettings& options);
};

// clang-format off
constexpr std::array kSettings = {
    Setting{"--backend", "DARVOLT_BACKEND", "sdl or headless", "sdl",
        [](std::string_view value, PortSettings& options) {
            if (value != "sdl" && value != "headless") return false;
            options.backend = value;
            return true;
        }},
    Setting{"--scale", "DARVOLT_SCALE", "a whole number 1 to 16", "4",
        [](std::string_view value, PortSettings& options) {
            const auto scale = WholeNumber(value, 1, 16);
            if (scale) options.scale = *scale;
            return scale.has_value();
        }},
    Setting{"--fullscreen", "DARVOLT_FULLSCREEN", "0 or 1", "0",
        [](std::string_view value, PortSettings& options) {
            const auto on = WholeNumber(value, 0, 1);
            if (on) options.fullscreen = *on == 1;
            return on.has_value();
        }},
    Setting{"--volume", "DARVOLT_VOLUME", "a whole number 0 to 100", "25",
        [](std::string_view value, PortSettings& options) {
            const auto volume = WholeNumber(value, 0, 100);
            if (volume) options.volumePercent = *volume;
            return volume.has_value();
        }},
    Setting{"--think", "DARVOLT_THINK", "a number of seconds 0 to 60", "1",
        [](std::string_view value, PortSettings& options) {
            // The limit comes from kLongestThinkSeconds, but the "0 to 60" in this row is written
            // by hand and must follow it.
            const auto seconds = Seconds(value, kLongestThinkSeconds);
            if (seconds) options.thinkSeconds = *seconds;
            return seconds.has_value();
        }},
    Setting{"--printer", "DARVOLT_PRINTER", "a file or device name", "DARVOLT.LOG",
        [](std::string_view value, PortSettings& options) {
            // Reached with an empty value only from the command line, as in "--printer=", since an
            // empty variable is passed over before.
            if (value.empty()) return false;
            options.printer = std::filesystem::path(value);
            return true;
        }},
    Setting{"--pgn", "DARVOLT_PGN", "a file name or off", "DARVOLT.PGN",
        [](std::string_view value, PortSettings& options) {
            // The word off is stored like any other name; nothing here gives it a meaning.
            if (value.empty()) return false;
            options.gameRecord = std::filesystem::path(value);
            return true;
        }},
    Setting{"--disk", "DARVOLT_DISK", "an existing folder", "the current folder",
        [](std::string_view value, PortSettings& options) {
            if (value.empty() || !IsFolder(value)) return false;
            options.disk = std::filesystem::path(value);
            return true;
        }},
};
// clang-format on

const Setting* SettingForOption(std::string_view option) {
    for (const Setting& setting : kSettings) {
        // Names must match in full, with no shortened forms. The pointer leads into the table
        // itself, so settings can later be compared by address.
        if (setting.option == option) return &setting;
    }
    return nullptr;
}

std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text).push_back('"');
    return quoted;
}

}  // namespace

ProgramCommand ReadProgramCommand(std::string_view command,
                                  std::span<const std::string_view> arguments,
                                  const EnvironmentLookup& environment) {
    ProgramCommand result;
    const std::string prefix = std::string(command) + ": ";
    const std::string seeHelp = " (see " + std::string(command) + " --help)";

    // The command line first, so that a setting it gives leaves its variable unread.
    struct Given {
        const Setting* setting;
        // Views the caller's argument text, or a literal, without copying it; both outlast this
        // call.
        std::string_view value;
    };
    std::vector<Given> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view option = arguments[i];
        // Reading goes on after --help, so a bad argument behind it still sets the error, and a
        // later --version replaces the request.
        if (option == "--help" || option == "-h") {
            result.request = ProgramRequest::Help;
            continue;
        }
        if (option == "--version") {
            result.request = ProgramRequest::Version;
            continue;
        }
        // Has no row in the table and so no variable. Only the bare word matches: "--user-data=1"
        // falls through and is reported as an unknown option.
        if (option == "--user-data") {
            result.settings.userDataDisk = true;
            continue;
        }
        if (!option.starts_with("-")) {
            result.error = prefix + "unexpected argument " + Quoted(option) + seeHelp;
            return result;
        }
        std::optional<std::string_view> value;
        // Splits at the first equals sign, so "--pgn=a=b" gives the value "a=b". "--scale=" gives
        // a value that is present but empty, so the next argument is not taken in its place.
        if (const std::size_t equals = option.find('='); equals != std::string_view::npos) {
            value = option.substr(equals + 1);
            option = option.substr(0, equals);
        }
        const Setting* setting = SettingForOption(option);
        if (setting == nullptr) {
            result.error = prefix + "unknown option " + std::string(option) + seeHelp;
            return result;
        }
        // --fullscreen alone turns it on; every other setting takes a value.
        if (!value && option == "--fullscreen") value = "1";
        // Takes the next argument even if it starts with a dash, and steps past it. --fullscreen
        // already has its value by now, so in "--fullscreen 0" the 0 is an unexpected argument;
        // turning it off takes "--fullscreen=0".
        if (!value && i + 1 < arguments.size()) value = arguments[++i];
        if (!value) {
            result.error =
                prefix + std::string(option) + " needs " + std::string(setting->accepted) + seeHelp;
            return result;
        }
        // A throwaway object: the value is only tested here, and reaches the real settings after
        // the variables have been read.
        PortSettings checked;
        if (!setting->apply(*value, checked)) {
            result.error = prefix + std::string(option) + " " + Quoted(*value) + " is not " +
                           std::string(setting->accepted) + seeHelp;
            return result;
        }
        given.push_back({setting, *value});
    }
    // --help and --version answer whatever the variables say.
    if (result.request != ProgramRequest::Run) return result;

    for (const Setting& setting : kSettings) {
        const bool byOption = std::any_of(given.begin(), given.end(),
                                          [&](const Given& g) { return g.setting == &setting; });
        if (byOption) continue;
        // The lookup wants a zero-terminated name, which a string_view does not promise, hence the
        // string.
        const char* value = environment(std::string(setting.variable).c_str());
        // Unset and empty variables are passed over without a word; a good value is stored by this
        // same call.
        if (value == nullptr || *value == '\0' || setting.apply(value, result.settings)) continue;
        // A window where a script expected none would wait for a person forever.
        if (setting.variable == "DARVOLT_BACKEND") {
            result.error = prefix + "DARVOLT_BACKEND " + Quoted(value) + " is not sdl or headless";
            return result;
        }
        // DARVOLT_SCALE=20 gives: darvolt: DARVOLT_SCALE "20" is not a whole number 1 to 16; using
        // 4.
        result.warnings.push_back(prefix + std::string(setting.variable) + " " + Quoted(value) +
                                  " is not " + std::string(setting.accepted) + "; using " +
                                  std::string(setting.fallback));
    }
    // In the order given, so that the last of a repeated option counts.
    for (const Given& option : given) option.setting->apply(option.value, result.settings);
    return result;
}

std::filesystem::path UserDataDisk(const EnvironmentLookup& environment) {
    // The XDG base directory rules ignore a relative XDG_DATA_HOME.
    const char* dataHome = environment("XDG_DATA_HOME");
    // An empty variable is not an absolute path either, so it falls through to HOME.
    if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / "darvolt";
    }
    const char* home = environment("HOME");
    if (home != nullptr && std::filesystem::path(home).is_absolute()) {
        return std::filesystem::path(home) / ".local" / "share" / "darvolt";
    }
    // An empty path means no folder was found, and the caller has to test for it. A path returned
    // above has not been checked for existence or created.
    return {};
}

}  // namespace darv
