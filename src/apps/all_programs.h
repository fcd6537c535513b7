#pragma once

#include "platform/program_entry.h"

namespace darv {

// DARVOLT, DARV1 and DARV2 by name, for the runners that start one program
// from another within the same process.
ProgramRegistry AllPrograms();

}  // namespace darv
