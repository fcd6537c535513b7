/*
 * Shows the shared placeholder screen under the name DARV2 and returns its result.
 */
#include "game/core/placeholder_screen.h"
#include "twoplayer/darv2.h"

namespace darv {

int RunDarv2(Platform& platform) {
    return ShowPlaceholderScreen(platform, "DARV2");
}

}  // namespace darv
