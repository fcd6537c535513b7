#pragma once

#include "rules/board.h"
#include "rules/move_rights.h"

namespace darv {

// The engine always moves the negative pieces; in self-play the board is
// turned around before every move of the person's side and back after it.
// Besides the position this carries the one piece of move state that belongs
// to a side: the file of the pawn that has just stepped two rows, which is
// the en passant chance of the side that moves next.
void TurnBoardForOtherSide(Board& board, ShownBoard& shown, MoveRights& rights);

// The person's pawn on the square becomes a queen in both boards; returns
// whether the queen gives check from there.
bool PromoteHumanPawn(Board& board, ShownBoard& shown, SquareIndex square);

}  // namespace darv
