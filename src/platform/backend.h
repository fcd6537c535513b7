#pragma once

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

// Runs the named program on the backend chosen by DARVOLT_BACKEND: "sdl"
// (the default) opens a window; "headless" reads darvscript commands from
// standard input. Returns the process exit status.
int RunProgram(std::string_view name, const ProgramRegistry& programs);

}  // namespace darv
