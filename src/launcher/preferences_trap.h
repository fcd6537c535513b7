#pragma once

#include "launcher/launcher.h"
#include "launcher/launcher_flow.h"
#include "platform/disk.h"

namespace darv {

// The preferences file read and, when it reads, applied: the picture
// position and hand-off bytes 0 and 1.
LauncherOutcome ReadAndApplyPreferences(Launcher& launcher);

// The one error trap of the preferences file, reading and saving alike:
// Done without a failure, FileNotFound for a missing file, else DiskFailed.
LauncherOutcome DiskTrapOutcome(DiskError failure);

// The title (whether or not it was shown before) and the notice that the
// file is not on the diskette, until a key is pressed.
void ShowMissingPreferencesNotice(Launcher& launcher);

// What R and Escape do, then the wait for one of them: Retry, or Quit with
// the screen cleared.
LauncherOutcome AwaitDiskErrorChoice(Launcher& launcher);

}  // namespace darv
