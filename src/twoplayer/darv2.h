#pragma once

#include "platform/platform.h"
#include "twoplayer/darv2_game.h"
#include "twoplayer/darv2_states.h"

namespace darv {

// The two-player program: two people at one keyboard.
int RunDarv2(Platform& platform);

// Runs one game from the given state until the program restarts (returns
// Restart, after writing the hand-off values back: the caller builds a new
// game) or ends (returns EndProgram, with the screen cleared).
Darv2State RunDarv2Game(Darv2Game& game, Darv2State first);

}  // namespace darv
