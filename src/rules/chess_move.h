#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/board.h"
#include "rules/move.h"

namespace darv {

// A square as chess programs name it: file 1 is the a-file, rank 1 is White's back rank.
struct ChessSquare {
    int file = 0;
    int rank = 0;
    friend bool operator==(const ChessSquare&, const ChessSquare&) = default;
};

// "e4" for the square.
std::string SquareName(ChessSquare square);

// A move on the real squares; promotion is the letter of the new piece, 'q', 'r', 'b' or 'n',
// or 0 for a move that promotes nothing.
struct ChessMove {
    ChessSquare from;
    ChessSquare to;
    char promotion = 0;
    friend bool operator==(const ChessMove&, const ChessMove&) = default;
};

// Long algebraic notation: "e2e4", "e7e8q"; the promotion letter is also read in capitals.
std::optional<ChessMove> ParseLongAlgebraic(std::string_view text);
std::string LongAlgebraic(const ChessMove& move);

// The rules' board is turned when Black's pieces stand at its bottom: square (file, row) of the
// board is then (9 - file, 9 - rank) of the chess board. Turning is its own inverse.
Move ToBoardMove(const ChessMove& move, bool turned);
ChessMove ToChessMove(const Move& move, bool turned, char promotion);

// 'q', 'r', 'b', 'n' for the promotion codes 9, 7, 5, 4 of either side; 0 for anything else.
char PromotionLetter(PieceCode code);
// The positive code of a promotion letter in either case; 0 for anything else.
PieceCode PromotionCode(char letter);

}  // namespace darv
