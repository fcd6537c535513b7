#pragma once

#include <string_view>

#include "platform/program_entry.h"

namespace darv {

// Runs the named program with the port's settings from its command line and
// the DARVOLT_ variables: --help and --version answer at once; a bad command
// line is one line on standard error and status 2; a bad variable is one
// warning line and its default. The backend is "sdl" (the default, a window)
// or "headless" (darvscript commands from standard input). The settings pass
// on to the programs it starts. Returns the process exit status.
int RunProgram(std::string_view name, const ProgramRegistry& programs, int argc, char** argv);

}  // namespace darv
