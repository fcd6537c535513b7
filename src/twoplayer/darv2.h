#pragma once

#include "platform/platform.h"

namespace darv {

// The two-player program: two people at one keyboard.
int RunDarv2(Platform& platform);

}  // namespace darv
