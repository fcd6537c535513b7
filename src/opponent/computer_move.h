#pragma once

#include <optional>

#include "rules/board.h"
#include "rules/game_state.h"

namespace darv {

struct ComputerMoveResult {
    bool humanInCheck = false;
    // The square of the person's pawn taken en passant, to be redrawn.
    std::optional<SquareIndex> enPassantPawnSquare;
};

// Carries out bestMove: the piece to its to-square (the pawn taken en passant removed), then
// SpotCheckOnHuman (which refreshes shown), enPassantFile and computerPromotes.
ComputerMoveResult MakeComputerMove(Board& board, ShownBoard& shown, GameState& state);

// The one fixed opening reply: b8-c6 once the person, as White, has opened with his king's pawn.
// Returns true (and sets bestMove) when it applies; clears openingReplyPending either way.
bool OpeningReply(const Board& board, GameState& state);

// Whether the fixed reply is a move the computer can make on this board: when self-play began
// at the first move, the knight may since have left B8, C6 may hold a computer piece, or the
// knight may shield its king.
bool FixedReplyPlayable(const Board& board, const Move& reply);

}  // namespace darv
