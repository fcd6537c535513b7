#pragma once

#include "game/core/game.h"
#include "rules/validation.h"

namespace darv {

// The squares of a move just made, drawn again: all of the castling row for
// a castling (which leaves a CHECK where it stands), otherwise the from- and
// to-squares, after the check field has been blanked.
void RedrawMove(Game& game, const Move& move, MoveKind kind, int castlingRow);

// The piece taken en passant is gone from its square.
void RemoveCapturedPawn(Game& game, SquareIndex square);

}  // namespace darv
