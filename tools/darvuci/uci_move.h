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

// A move in long algebraic notation ("e2e4", "e7e8q"); promotion is 'q', 'r', 'b', 'n' or 0.
struct UciMove {
    ChessSquare from;
    ChessSquare to;
    char promotion = 0;
    friend bool operator==(const UciMove&, const UciMove&) = default;
};

// Also reads the promotion letter in capitals ("e7e8Q").
std::optional<UciMove> ParseUciMove(std::string_view text);
std::string FormatUciMove(const UciMove& move);

// The board is turned when Black's pieces stand at its bottom: square (file, row) of the board is
// then (9 - file, 9 - rank) of the chess board. Turning is its own inverse.
Move ToBoardMove(const UciMove& move, bool turned);
UciMove ToUciMove(const Move& move, bool turned, char promotion);

// 'q', 'r', 'b', 'n' for the person's promotion codes 9, 7, 5, 4; 0 for anything else.
char PromotionLetter(PieceCode code);
PieceCode PromotionCode(char letter);

}  // namespace darv
