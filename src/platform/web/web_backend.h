#pragma once

#include "platform/program_entry.h"

namespace darv {

// Runs the installation in the page: DARVOLT first, then whatever program it
// starts, on one machine whose memory, screen and hand-off block carry over,
// as the headless backend switches programs. The diskette is the browser's
// storage; when a program ends, a key starts the launcher again. Never
// returns while the page is open.
[[noreturn]] void RunInBrowser(const ProgramRegistry& programs);

}  // namespace darv
