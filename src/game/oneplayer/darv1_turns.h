#pragma once

#include "game/oneplayer/darv1_game.h"
#include "game/oneplayer/darv1_states.h"

namespace darv {

// The work of each state of the one-player program's main loop; each
// returns what it came to, and NextState picks the state that follows.

// Start-up and the title screen, after the display, the colours and the
// picture position have been set up.
Darv1Event StartUp(Darv1Game& program);
// The level and colour questions.
Darv1Event NewGame(Darv1Game& program);
// The saved-game dialogue after C at the title.
Darv1Event ContinueGame(Darv1Game& program);
// The computer's turn: the check test on its king, the thinking figure and
// the search; the computer always moves the negative pieces.
Darv1Event ComputerTurn(Darv1Game& program);
// After the search's move has been made on the board: showing it, the check
// and draw tests, the printer record and the promotion.
Darv1Event AfterComputerMoveMade(Darv1Game& program);
// Who moves next: the person, or in self-play the engine for the other side.
Darv1Event AfterComputerMove(Darv1Game& program);
// The person's turn: move entry, the rules' verdict and the acceptance
// sequence.
Darv1Event HumanTurn(Darv1Game& program);
// The end message and the restart and end keys.
Darv1Event EndGame(Darv1Game& program);
// Clears the screen; the program ends after it.
void EndProgram(Darv1Game& program);

}  // namespace darv
