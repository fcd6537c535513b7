#pragma once

#include <string_view>

#include "platform/platform.h"

namespace darv {

// The screen a game program shows until its main loop exists: an empty board
// and the program's name; any key ends the program.
int ShowPlaceholderScreen(Platform& platform, std::string_view name);

}  // namespace darv
