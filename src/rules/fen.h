#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The blank-separated fields of a FEN text, however many blanks stand between them.
std::vector<std::string_view> FenFields(std::string_view text);

std::optional<FenPosition> BoardFromFen(std::string_view fen);

// The first field of a FEN text on the real squares, not turned: White's pieces positive, row 1
// the first rank, file 1 the a-file.
std::optional<Board> PlacementFromFen(std::string_view placement);

// The first field of a FEN text for a board on the real squares, White's pieces positive.
std::string FenPlacement(const Board& board);

}  // namespace darv
