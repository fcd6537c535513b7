#pragma once

namespace darv {

// Thrown by the key reader once the user has closed the program's window:
// control leaves whatever waited for a key and does not come back. Only a
// program's main loop catches it, and ends the program as Ctrl+E does.
struct ProgramClosed {};

}  // namespace darv
