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

// Whether the move leads back to a position of the history, or lets the other side's reply do
// so: either way the game is on its way to a repetition.
bool MoveInvitesRepetition(const UciPosition& position, const UciMove& move,
                           const GameHistory& history);

// The moves among allowed (every legal move when it is empty) that invite no repetition, each as
// UciMoveOf names it.
AllowedMoves MovesAvoidingRepetition(const UciPosition& position, const GameHistory& history,
                                     const AllowedMoves& allowed);

}  // namespace darv
