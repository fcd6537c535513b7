#pragma once

#include <optional>

#include "opponent/search_record.h"
#include "rules/board.h"
#include "rules/move_rights.h"

namespace darv {

struct ComputerMoveResult {
    bool humanInCheck = false;
    // A computer pawn has reached row 1: it becomes a queen once the move has been shown.
    bool computerPromotes = false;
    // The square of the person's pawn taken en passant, to be redrawn.
    std::optional<SquareIndex> enPassantPawnSquare;
};

// Carries out bestMove: the piece to its to-square (the pawn taken en passant removed, which
// clears bestMoveEnPassant), then SpotCheckOnHuman (which refreshes shown), the en passant
// files of rights and computerPromotes.
ComputerMoveResult MakeComputerMove(Board& board, ShownBoard& shown, MoveRights& rights,
                                    SearchRecord& record);

// The one fixed opening reply: b8-c6 once the person, as White, has opened with his king's pawn.
// Returns true (and sets bestMove) when it applies; clears openingReplyPending either way.
bool OpeningReply(const Board& board, bool& openingReplyPending, SearchRecord& record);

// Whether the fixed reply is a move the computer can make on this board: when self-play began
// at the first move, the knight may since have left B8, C6 may hold a computer piece, or the
// knight may shield its king.
bool FixedReplyPlayable(const Board& board, const Move& reply);

}  // namespace darv
