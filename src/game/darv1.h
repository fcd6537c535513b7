#pragma once

#include "platform/platform.h"

namespace darv {

// The one-player program: a person against the computer.
int RunDarv1(Platform& platform);

}  // namespace darv
