#pragma once

#include <cstdint>

#include "rules/move.h"

namespace darv {

// What the computer's search reads beyond the board and leaves for its move, kept by the game
// from one computer turn to the next: the person's king as FindHumanKing last found it (a board
// set up without one keeps the square of an earlier turn), and the move chosen with its score.
struct SearchRecord {
    std::int16_t humanKingFile = 0;
    std::int16_t humanKingRow = 0;
    Move bestMove;
    // Set with bestMove when the chosen move is an en passant capture (a last resort only).
    bool bestMoveEnPassant = false;
    float bestScore = 0.0f;
};

}  // namespace darv
