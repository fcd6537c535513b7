#pragma once

#include <string_view>

#include "platform/adapter/handoff_block.h"
#include "platform/port_settings.h"
#include "platform/program_entry.h"

namespace darv {

// Runs the program in a window: the emulated adapter shown through SDL, its
// keyboard, speaker and game controllers, the current directory as the
// diskette, the printer log, and the other programs started beside this one.
// The settings choose how the window starts; the hand-off block is what the
// program that started this one left. Returns the program's exit status; when
// no window can be opened, says why on standard error and returns 1.
int RunOnSdl(std::string_view programName, const ProgramEntry& entry, const PortSettings& settings,
             const HandoffBlock& handoff);

}  // namespace darv
