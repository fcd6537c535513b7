#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace darv {

// A window lets the computer think for at least a second, so that the person
// sees it think and can take his move back with Escape.
inline constexpr double kWindowThinkSeconds = 1.0;
inline constexpr double kLongestThinkSeconds = 60.0;

// The port's settings. Each is a DARVOLT_ variable and a command-line option
// of the same name (DARVOLT_SCALE and --scale); the option wins. The game
// itself needs none of them: a program started bare behaves as it always has.
struct PortOptions {
    std::string backend = "sdl";  // sdl or headless
    int scale = 4;                // the picture's starting factor, 1..16
    bool fullscreen = false;
    int volumePercent = 25;  // 0..100
    // The printer log's file or device; DARVOLT.LOG in the diskette folder when absent.
    std::optional<std::filesystem::path> printer;
    // The game record's file, or "off"; DARVOLT.PGN in the diskette folder when absent.
    std::optional<std::filesystem::path> gameRecord;
    // The diskette folder; the current folder when absent.
    std::optional<std::filesystem::path> disk;
    // The computer's least thinking time in seconds, 0..kLongestThinkSeconds;
    // when absent, kWindowThinkSeconds in a window and none headless.
    std::optional<double> thinkSeconds;
    // Keep the diskette in the user's data folder, made when missing (the
    // desktop entry asks for it).
    bool userDataDisk = false;
};

// What the command line asks of the program.
enum class ProgramRequest { Run, Help, Version };

struct ProgramCommand {
    ProgramRequest request = ProgramRequest::Run;
    PortOptions options;
    // One line each for a DARVOLT_ variable that does not read as its
    // setting; the default stands in for it.
    std::vector<std::string> warnings;
    // One line for a bad command line (exit status 2); empty when it is sound.
    std::string error;
};

using EnvironmentLookup = std::function<const char*(const char* name)>;

// The settings of the program named `command` (darvolt, darv1, ...) from its
// arguments (without the program's own name) and the environment. Messages
// begin with the command's name.
ProgramCommand ReadProgramCommand(std::string_view command,
                                  std::span<const std::string_view> arguments,
                                  const EnvironmentLookup& environment);

// The user's data folder for the diskette: $XDG_DATA_HOME/darvolt, or
// ~/.local/share/darvolt when XDG_DATA_HOME is unset or not absolute; empty
// when neither gives a folder.
std::filesystem::path UserDataDisk(const EnvironmentLookup& environment);

}  // namespace darv
