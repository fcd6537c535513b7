#pragma once

#include "launcher/launcher.h"
#include "launcher/launcher_flow.h"

namespace darv {

// Text mode, the joystick probe (hand-off byte 2, written before anything
// can end the launcher), the adapter check and the switch to the colour
// adapter. NoAdapter when the adapter is missing, after its report.
LauncherOutcome StartUp(Launcher& launcher);

}  // namespace darv
