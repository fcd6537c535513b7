#pragma once

#include "launcher/launcher.h"
#include "launcher/launcher_flow.h"

namespace darv {

// The choice between the two game programs and the start of the chosen one,
// which replaces the launcher and does not return. StartError when it could
// not be started, OtherKey for any key but 1 and 2.
LauncherOutcome ChooseAndStartProgram(Launcher& launcher);

// The failed start reported until R (Retry) or A (Quit, with the screen
// cleared); any other key shows the report again.
LauncherOutcome AwaitStartErrorChoice(Launcher& launcher);

}  // namespace darv
