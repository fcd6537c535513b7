#pragma once

#include "game/darv1_game.h"
#include "input/flow.h"

namespace darv {

// Runs one game program object from its start-up through its states until
// the program restarts (returns StartUp: the caller builds a new game) or
// ends (returns EndProgram, with the screen cleared).
Flow RunMainLoop(Darv1Game& game);

}  // namespace darv
