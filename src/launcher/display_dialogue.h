#pragma once

#include "launcher/launcher.h"
#include "platform/disk.h"

namespace darv {

// The colour question and the picture adjustment, both starting from the
// standard position, then the settings saved in the preferences file and,
// once saved, applied. Returns the failure of the save, if any.
DiskError RunDisplayDialogue(Launcher& launcher);

}  // namespace darv
