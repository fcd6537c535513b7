#pragma once

#include "game/core/game.h"
#include "game/oneplayer/cycle_state.h"
#include "game/oneplayer/darv1_commands.h"
#include "game/oneplayer/darv1_entry_host.h"
#include "game/oneplayer/darv1_search_hooks.h"
#include "opponent/computer_move.h"
#include "opponent/levels.h"
#include "opponent/random.h"
#include "opponent/search_record.h"
#include "platform/platform.h"
#include "rules/move_rights.h"

namespace darv {

// The one-player program's game: the shared game record, and what the
// computer opponent adds to it. Building it runs the first steps of the
// start-up: every value at its start, the hand-off block read, the random
// numbers seeded from the timer tick and the starting position set up.
struct Darv1Game {
    explicit Darv1Game(Platform& machine);
    Darv1Game(const Darv1Game&) = delete;
    Darv1Game& operator=(const Darv1Game&) = delete;

    // Makes the move the search (or the opening reply) chose, and notes what it did: a check
    // on the person's king, a pawn to promote.
    void MakeChosenMove();

    Game game;
    SeededRandom random;
    // The person's castling rights and the en passant chances, as the rules take them.
    MoveRights rights;
    OpponentSettings opponent;
    SearchRecord search;
    CycleState cycle;
    // What MakeComputerMove reported about the move it has just made.
    ComputerMoveResult madeMove;
    Darv1Commands commands;
    Darv1EntryHost entryHost;
    Darv1SearchHooks searchHooks;
};

}  // namespace darv
