#pragma once

#include "rules/move.h"
#include "rules/repetition.h"

namespace darv {

// The side the engine moves on its turn: its own pieces, or in self-play the person's, on the
// board turned for it.
enum class PlayingSide { OwnSide = 1, PersonsSide = -1 };

// The one-player turn cycle's record: self-play, the fixed opening reply, the check flags of
// the turns and the draw test's histories.
struct CycleState {
    bool selfPlay = false;
    PlayingSide playingSide = PlayingSide::OwnSide;
    bool openingReplyPending = false;

    bool computerInCheck = false;
    bool humanInCheck = false;
    bool computerPromotes = false;

    MoveHistory humanMoveHistory;
    MoveHistory computerMoveHistory;
    bool humanShuttles = false;
    bool computerShuttles = false;

    bool EngineMovesPersonsSide() const { return playingSide == PlayingSide::PersonsSide; }

    // The draw test for a move of the person's side (his own, or the engine's for him in
    // self-play) or of the computer's: true for a draw.
    bool HumanSideRepeats(const Move& move) {
        return CheckRepetition(humanMoveHistory, humanShuttles, computerShuttles, move);
    }
    bool ComputerSideRepeats(const Move& move) {
        return CheckRepetition(computerMoveHistory, computerShuttles, humanShuttles, move);
    }
};

}  // namespace darv
