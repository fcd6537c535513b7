#pragma once

#include "game/oneplayer/darv1_game.h"
#include "game/oneplayer/darv1_states.h"
#include "platform/platform.h"

namespace darv {

// The one-player program: a person against the computer.
int RunDarv1(Platform& platform);

// Runs one game from the given state until the program restarts (returns
// Restart: the caller builds a new game) or ends (returns EndProgram, with
// the screen cleared). A program start enters at Title; a game whose board
// and settings are already in place and drawn enters at the turn that
// follows.
Darv1State RunDarv1Game(Darv1Game& game, Darv1State first);

}  // namespace darv
