#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/darvuci/engine_move.h"
#include "tools/darvuci/uci_position.h"

namespace darv {

// A forced mate for the side to move: the first move, in the order of the legal moves, after
// which every reply leaves a forced mate one move shorter, and a line of best play to the mate,
// as long as the mate: each reply puts the mate off longest (the first such reply in the order
// of the legal moves), each move brings it nearest.
struct ForcedMate {
    int moves = 0;  // mate in this many of the side's own moves
    std::vector<UciMove> line;
    std::uint64_t nodes = 0;  // positions visited
};

// Looks for the shortest forced mate of at most maxMoves moves, by the person's rules for both
// sides, starting with one of the allowed moves (any when empty). Gives up, returning none, once
// stop reads true.
std::optional<ForcedMate> FindForcedMate(const UciPosition& position, int maxMoves,
                                         const AllowedMoves& allowed,
                                         const std::atomic<bool>& stop);

}  // namespace darv
