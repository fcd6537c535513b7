#pragma once

#include "tools/darvuci/uci_position.h"

namespace darv {

// The score a chess program shows for the answer, from the side to move.
struct EngineScore {
    bool mates = false;  // the move mates: "score mate 1"
    int centipawns = 0;  // otherwise: "score cp centipawns"
};

// The material of the side to move less the other side's, in the opponent's own piece values
// (pawn 2, knight 4, bishop 5, rook 7, queen 9; kings not counted).
int MaterialBalance(const UciPosition& position);

// The opponent has no evaluation of a position, only the score of a move: what it takes, less
// what it expects to lose, plus small terms for the place it moves to and the checks it gives
// (EngineReply::moveScore). The material balance plus that score is what the side expects to hold
// after the move; a pawn is 2 of these units and 100 centipawns, so a unit is 50 centipawns. A
// move that mates is "mate 1", one that stalemates scores 0. move must be a legal move of the
// position.
EngineScore ScoreOfMove(const UciPosition& position, const UciMove& move, float moveScore);

}  // namespace darv
