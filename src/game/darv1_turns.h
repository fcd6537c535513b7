#pragma once

#include "game/darv1_game.h"
#include "input/flow.h"

namespace darv {

// The states of the one-player program's main loop. Each runs its part of
// the turn cycle and returns the state that follows; transfers that leave
// from deeper down (refusals, Ctrl+R, Ctrl+E, the dialogues) arrive as GoTo.

// The title screen, after the display, the colours and the picture position
// have been set up.
Flow StartUp(Darv1Game& game);
// The level and colour questions.
Flow NewGame(Darv1Game& game);
// The computer's turn: the check test on its king, the thinking figure and
// the search; the computer always moves the negative pieces.
Flow ComputerTurn(Darv1Game& game);
// After the search's move has been made on the board: showing it, the check
// and draw tests, the printer record and the promotion.
Flow AfterComputerMoveMade(Darv1Game& game);
// Who moves next: the person, or in self-play the engine for the other side.
Flow AfterComputerMove(Darv1Game& game);
// The person's turn: move entry, the rules' verdict and the acceptance
// sequence.
Flow HumanTurn(Darv1Game& game);
// The saved-game dialogue; until it exists the title comes back.
Flow ScanGameFiles(Darv1Game& game);
// The end message and the restart and end keys.
Flow EndGame(Darv1Game& game);
// Clears the screen; the program ends after it.
void EndProgram(Darv1Game& game);

}  // namespace darv
