#pragma once

#include <cstdint>

#include "rules/board.h"
#include "rules/validation.h"

namespace darv {

// Counts leaf positions of the legal move tree, the person (positive pieces) to move. After each
// move the board is turned so that the other side becomes the person, with its own rights.
// Castling rights are lost by a king move, a move from a corner, and a capture on a corner.
std::uint64_t Perft(const Board& board, const HumanMoveRules& mover, const HumanMoveRules& other,
                    int depth);

}  // namespace darv
