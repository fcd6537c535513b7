#pragma once

#include <iosfwd>
#include <string_view>

#include "platform/headless/headless_options.h"
#include "platform/headless/session.h"
#include "platform/port_settings.h"
#include "platform/program_entry.h"

namespace darv {

// Reads commands one a line and carries them out on the session, printing
// and flushing each answer at once. Returns 0 at the end of the input or at
// quit; 1, with a message on err, at the first failed expect or bad line.
int RunScriptCommands(HeadlessSession& session, std::istream& in, std::ostream& out,
                      std::ostream& err);

// The darvscript command: darvscript [options] PROGRAM [SCRIPT], the program
// handed `settings`. Exit status 0 or 1 as above; 2 for a bad command line.
int RunScript(const ProgramRegistry& programs, int argc, char** argv,
              const PortSettings& settings = {});

// The named program on the headless machine with the given options, driven
// by the commands on in. A temporary disk folder is named on out's first line.
int RunScriptSession(const ProgramRegistry& programs, std::string_view program,
                     HeadlessOptions options, std::istream& in, std::ostream& out,
                     std::ostream& err);

}  // namespace darv
