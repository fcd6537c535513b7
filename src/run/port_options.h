#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/port_settings.h"

namespace darv {

// What the command line asks of the program.
enum class ProgramRequest { Run, Help, Version };

struct ProgramCommand {
    ProgramRequest request = ProgramRequest::Run;
    PortSettings settings;
    // One line each for a DARVOLT_ variable that does not read as its
    // setting; the default stands in for it.
    std::vector<std::string> warnings;
    // One line for a bad command line (exit status 2); empty when it is sound.
    std::string error;
};

using EnvironmentLookup = std::function<const char*(const char* name)>;

// The settings of the program named `command` (darvolt, darv1, ...) from its
// arguments (without the program's own name) and the environment: an option
// wins over its variable, which is then not looked at. Messages begin with the
// command's name.
ProgramCommand ReadProgramCommand(std::string_view command,
                                  std::span<const std::string_view> arguments,
                                  const EnvironmentLookup& environment);

// The user's data folder for the diskette: $XDG_DATA_HOME/darvolt, or
// ~/.local/share/darvolt when XDG_DATA_HOME is unset or not absolute; empty
// when neither gives a folder.
std::filesystem::path UserDataDisk(const EnvironmentLookup& environment);

}  // namespace darv
