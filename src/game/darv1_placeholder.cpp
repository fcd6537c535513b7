/*
 * Runs the one-player entry point as a placeholder screen labelled DARV1.
 */
#include "game/darv1.h"
#include "game/placeholder_screen.h"

namespace darv {

int RunDarv1(Platform& platform) { return ShowPlaceholderScreen(platform, "DARV1"); }

}  // namespace darv
