#pragma once

#include "game/darv1_game.h"
#include "input/flow.h"

namespace darv {

// Runs one game program object through its states until the program restarts
// (returns StartUp: the caller builds a new game) or ends (returns
// EndProgram, with the screen cleared). A program start enters at StartUp; a
// game whose board and settings are already in place and drawn (a game loaded
// from disk) enters at the turn that follows, HumanTurn or ComputerTurn.
Flow RunMainLoop(Darv1Game& game, Flow first = Flow::StartUp);

}  // namespace darv
