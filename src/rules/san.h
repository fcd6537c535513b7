#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/chess_position.h"

namespace darv {

// The legal move in standard algebraic notation, as it is made in the position: the piece letter
// (none for a pawn), the from-file, -rank or both where another piece of the kind could go to
// the same square, "x" for a capture (a pawn's own file before it, en passant included), the
// target, "=Q" for a promotion, castling as "O-O" or "O-O-O", and "+" for check or "#" for mate.
std::string SanOf(const ChessPosition& position, const ChessMove& move);

// The one legal move that a text in standard algebraic notation names, its "+" or "#" aside:
// the piece letter, a from-file or -rank where one is given, "x" exactly for a capture, the
// target and the promotion letter must all fit. Nothing when no move or more than one fits.
std::optional<ChessMove> MoveOfSan(const ChessPosition& position, std::string_view text);

}  // namespace darv
