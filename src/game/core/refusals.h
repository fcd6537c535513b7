#pragma once

#include "game/core/game.h"
#include "input/key_reader.h"
#include "rules/validation.h"
#include "screen/game_screen.h"

namespace darv {

// The refusal of a move, for every reason the rules give and for a
// from-square without a piece that may move: "ILLEGAL MOVE HIT ANY KEY" with
// the refusal tone, "K -> C" for a king left attacked, or the castling
// reason at rows 14 to 17; then a key is awaited and the panel cleared. The
// caller starts the move entry again without restarting the clock.
void ShowRefusal(GameScreen& screen, KeyReader& keys, RefusalReason reason);

// A move refused: the refusal shown, and moveFound left at None so that the
// entry that follows keeps the clock running.
void RefuseMove(Game& game, RefusalReason reason);

}  // namespace darv
