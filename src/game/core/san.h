#pragma once

#include <string>

#include "game/core/chess_position.h"

namespace darv {

// The move in standard algebraic notation, as it is made in the position: the piece letter
// (none for a pawn), the from-file, -rank or both where another piece of the kind could go to
// the same square, "x" for a capture (a pawn's own file before it, en passant included), the
// target, "=Q" for a promotion, castling as "O-O" or "O-O-O", and "+" for check or "#" for mate.
std::string SanOf(const ChessPosition& position, const ChessMove& move);

}  // namespace darv
