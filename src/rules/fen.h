#pragma once

#include <optional>
#include <string_view>

#include "rules/board.h"
#include "rules/validation.h"

namespace darv {

// A position read from the first four fields of a FEN text, turned so that the side to move is
// the person: positive pieces at the bottom (for Black to move the board is turned 180 degrees,
// so file 1 is the h-file). Rights are those of each side seen from its own row 1.
struct FenPosition {
    Board board;
    bool whiteToMove = true;
    HumanMoveRules mover;  // castling rights and en passant file of the side to move
    HumanMoveRules other;  // castling rights of the side not to move (no en passant file)
};

std::optional<FenPosition> BoardFromFen(std::string_view fen);

}  // namespace darv
