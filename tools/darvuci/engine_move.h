#pragma once

#include <optional>

#include "opponent/random.h"
#include "opponent/search.h"
#include "rules/game_state.h"
#include "tools/darvuci/uci_position.h"

namespace darv {

struct EngineReply {
    SearchVerdict verdict = SearchVerdict::MoveChosen;
    std::optional<UciMove> move;  // set when verdict is MoveChosen
    SearchStats stats;
    bool openingReply = false;  // the fixed reply, made without a search
};

// The one-player program's choice for the side to move: the position is turned so that this side
// holds the computer's negative pieces, searched at the level and stopScore of settings, and the
// chosen move mapped back to chess squares. openingReplyPending asks for the fixed reply to a
// first king's pawn move of White, as the one-player program makes it.
EngineReply ChooseEngineMove(const UciPosition& position, const GameState& settings,
                             RandomSource& random, bool openingReplyPending);

}  // namespace darv
