#pragma once

#include "twoplayer/darv2_game.h"
#include "twoplayer/darv2_states.h"

namespace darv {

// The work of each state of the two-player program's main loop.

// Start-up and the opening screen: the display, the joystick probe and the
// picture position, then the space bar or C.
Darv2Event StartUp(Darv2Game& game);
// The board screen of a new game, White to move.
Darv2Event NewGame(Darv2Game& game);
// The saved-game dialogue after C at the title.
Darv2Event ContinueGame(Darv2Game& game);
// The start of a turn: the clock of the side to move restarts. A side
// that has no legal move is mated or stalemated here.
Darv2Event TurnStart(Darv2Game& game);
// The rest of a turn: move entry for the side to move, the rules' verdict, the
// acceptance sequence and the side change.
Darv2Event PlayerMove(Darv2Game& game);
// The end message and the restart and end keys.
Darv2Event EndGame(Darv2Game& game);

}  // namespace darv
