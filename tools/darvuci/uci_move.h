#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/chess_move.h"

namespace darv {

// A move in long algebraic notation ("e2e4", "e7e8q") is the rules' move on the real squares;
// promotion is 'q', 'r', 'b', 'n' or 0.
using UciMove = ChessMove;

// Also reads the promotion letter in capitals ("e7e8Q").
inline std::optional<UciMove> ParseUciMove(std::string_view text) {
    return ParseLongAlgebraic(text);
}
inline std::string FormatUciMove(const UciMove& move) {
    return LongAlgebraic(move);
}

// The board is turned when Black's pieces stand at its bottom (see ToBoardMove).
inline UciMove ToUciMove(const Move& move, bool turned, char promotion) {
    return ToChessMove(move, turned, promotion);
}

}  // namespace darv
