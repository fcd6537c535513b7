#pragma once

#include <string>
#include <vector>

#include "tools/darvuci/engine_move.h"
#include "tools/darvuci/uci_position.h"

namespace darv {

// The positions of the game since its last capture or pawn move, so that a move can be told to
// repeat one of them. A position is its board, side to move, castling rights and en passant
// square.
class GameHistory {
public:
    // Starts the history at the position the game is set up in.
    void Reset(const UciPosition& start);
    // Adds the position reached by a move; a capture or pawn move forgets everything before it.
    void Add(const UciPosition& reached);
    bool Seen(const UciPosition& position) const;

private:
    std::vector<std::string> keys_;
};

// The moves among allowed (every legal move when it is empty) that lead to no position of the
// history, each as UciMoveOf names it.
AllowedMoves MovesToNewPositions(const UciPosition& position, const GameHistory& history,
                                 const AllowedMoves& allowed);

}  // namespace darv
