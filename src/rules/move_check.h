#pragma once

#include <array>

#include "rules/board.h"
#include "rules/validation.h"

namespace darv {

// What the check of a person's move needs to know of the position before it, found once for
// all the moves of one position: whether the computer's king stands attacked, and where the
// person's kings stand (a board set up by hand may hold none or several).
struct PositionBeforeMove {
    bool computerKingAttacked = false;
    std::array<SquareIndex, 64> humanKings{};
    int humanKingCount = 0;
};

PositionBeforeMove LookAtPosition(const Board& board);

// CheckHumanMove on a position looked at before. `generated` says that the piece's generator
// visits the to-square, so the pattern need not be matched again.
MoveVerdict CheckHumanMoveIn(Board& board, const HumanMoveRules& rules, const Move& move,
                             const PositionBeforeMove& position, bool generated);

}  // namespace darv
