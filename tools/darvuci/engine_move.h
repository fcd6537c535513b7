#pragma once

#include <optional>
#include <vector>

#include "opponent/levels.h"
#include "opponent/random.h"
#include "opponent/search.h"
#include "tools/darvuci/uci_position.h"

namespace darv {

struct EngineReply {
    SearchVerdict verdict = SearchVerdict::MoveChosen;
    std::optional<UciMove> move;  // set when verdict is MoveChosen
    SearchStats stats;
    // The move's own score as the search gives it at levels 1 to 3, less the 1 it counts for an
    // empty to-square: what it takes, less what it expects to lose, plus the place and check
    // terms (0 for a move the search does not score).
    float moveScore = 0.0f;
    bool openingReply = false;   // the fixed reply, made without a search
    bool outsideSearch = false;  // the first allowed move, none of them being one the search makes
};

// The moves an answer may be chosen from, each a legal move of the position as UciMoveOf names
// it; an empty list allows every move.
using AllowedMoves = std::vector<UciMove>;

// The one-player program's choice for the side to move: the position is turned so that this side
// holds the computer's negative pieces, searched at the level and stopScore of settings, and the
// chosen move mapped back to chess squares. openingReplyPending asks for the fixed reply to a
// first king's pawn move of White, as the one-player program makes it.
//
// With allowed moves, the search scores every move as always but chooses only among those. The
// computer never castles, promotes to anything but a queen, or takes en passant while it has
// another move: when only such moves are allowed, the first of them is the answer.
EngineReply ChooseEngineMove(const UciPosition& position, const OpponentSettings& settings,
                             RandomSource& random, bool openingReplyPending,
                             const AllowedMoves& allowed = {});

}  // namespace darv
