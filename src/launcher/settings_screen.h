#pragma once

#include "launcher/launcher.h"
#include "launcher/launcher_flow.h"
#include "platform/adapter/adapter.h"

namespace darv {

// The screen cleared and the three lines of the title from row 2.
void ShowTitle(Adapter& display);

// The current display settings and the two ways on, below whatever the
// screen shows; then the wait for Space (StartGame) or Ctrl+S
// (ChangeDisplay), ignoring every other key.
LauncherOutcome ShowSettingsScreen(Launcher& launcher);

}  // namespace darv
