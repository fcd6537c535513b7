#pragma once

#include "platform/platform.h"

namespace darv {

// The launcher: display settings, joystick probe, hand-off block, and the
// start of one of the two game programs.
int RunDarvolt(Platform& platform);

}  // namespace darv
