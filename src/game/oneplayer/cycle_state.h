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

    // SLF: during move entry it starts self-play, during a self-play search it stops it.
    void StartSelfPlay() { selfPlay = true; }
    void StopSelfPlay() { selfPlay = false; }
    // Every turn of the person: the engine's next move is for its own pieces again.
    void BeginHumanTurn() { playingSide = PlayingSide::OwnSide; }
    // Self-play's next half-move goes to the other side; true when that is the person's side,
    // for which the board is to be turned.
    bool PassSelfPlayToOtherSide() {
        playingSide = EngineMovesPersonsSide() ? PlayingSide::OwnSide : PlayingSide::PersonsSide;
        return EngineMovesPersonsSide();
    }
    // The person has chosen White: his first move may get the fixed reply. Exchanging the
    // sides drops it.
    void AwaitOpeningReply() { openingReplyPending = true; }
    void DropOpeningReply() { openingReplyPending = false; }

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
