#pragma once

#include <string>

#include "rules/move.h"

namespace darv {

// The last three moves of one side as 8-character move strings (" f r f r"), oldest first.
struct MoveHistory {
    std::string oldest;
    std::string middle;
    std::string newest;
    friend bool operator==(const MoveHistory&, const MoveHistory&) = default;
};

// " f r f r": each coordinate as a blank and its digit.
std::string MoveString(const Move& move);

// The draw test for the side that has just moved, whichever program and side it is: records
// the move in that side's history and sets its shuttle flag when its last three moves were X,
// X reversed, X. Returns true for a draw: the other side's flag is set as well. Coordinates
// are those of the board as shown.
bool CheckRepetition(MoveHistory& history, bool& shuttles, bool otherShuttles, const Move& move);

}  // namespace darv
