/*
 * Acts on the mate verdict for either king: mate ends the game and returns true, anything else
 * announces check and returns false.
 */
#include "game/oneplayer/check_tests.h"

#include "game/core/end_of_game.h"
#include "rules/check.h"

namespace darv {

namespace {

bool EndsInMate(Game& game, MateVerdict verdict) {
    if (verdict == MateVerdict::Mated) {
        game.EndWith(end_messages::kMate);
        return true;
    }
    // Reached for every verdict but Mated, a stalemate included, so the king must already be known
    // to be attacked when these tests are called.
    game.screen.AnnounceCheck();
    return false;
}

}  // namespace

bool TestMateOrAnnounceCheck(Game& game, const MoveRights& rights) {
    return EndsInMate(game, DecideComputerMate(game.board, rights));
}

bool TestHumanMateOrAnnounceCheck(Game& game, const MoveRights& rights) {
    return EndsInMate(game, DecideHumanMate(game.board, rights));
}

}  // namespace darv
