#pragma once

#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace darv {

// A program of the installation: DARVOLT, DARV1 or DARV2. It returns its
// exit status when it ends.
using ProgramEntry = std::function<int(Platform&)>;
// Every program by its upper-case name, so that one program can start another.
using ProgramRegistry = std::map<std::string, ProgramEntry, std::less<>>;

// Thrown by a backend whose Programs::Start succeeded without replacing the
// process (the headless backend): the runner goes on with the named program
// on the same machine, hand-off block and all.
struct ProgramSwitch {
    std::string name;
};

// The command that runs a program, as messages name it: "darv1" for DARV1.
inline std::string CommandName(std::string_view programName) {
    std::string command;
    for (char c : programName) {
        command += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return command;
}

}  // namespace darv
