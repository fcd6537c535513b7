#pragma once

#include <optional>
#include <string>

#include "rules/board.h"

namespace darv {

// What is impossible about a board reached by play from the starting
// position, without the board editor: each side one king, at most 16 pieces
// and 8 pawns, no pawn on row 1 or 8, and no more promoted pieces than pawns
// gone. nullopt when the board could have come from a game.
std::optional<std::string> ImpossibleInPlay(const Board& board);

}  // namespace darv
