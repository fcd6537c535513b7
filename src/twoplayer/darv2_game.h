#pragma once

#include "game/core/game.h"
#include "platform/platform.h"
#include "twoplayer/darv2_commands.h"
#include "twoplayer/darv2_entry_host.h"
#include "twoplayer/sides.h"

namespace darv {

// What the two-player program keeps beside the shared game record.
struct TwoPlayers {
    Colour sideToMove = Colour::White;
    CastlingFlags white;
    CastlingFlags black;
    // Joystick B answered at start-up: Black points with it.
    bool joystickBPresent = false;

    CastlingFlags& FlagsOf(Colour colour) { return colour == Colour::White ? white : black; }
    const CastlingFlags& FlagsOf(Colour colour) const {
        return colour == Colour::White ? white : black;
    }
};

// The two-player program's game, built afresh at every start and restart.
// Building it runs the first steps of the start-up: every value at its
// start, the hand-off block read (its joystick byte is never used) and the
// starting position set up.
struct Darv2Game {
    explicit Darv2Game(Platform& machine);
    Darv2Game(const Darv2Game&) = delete;
    Darv2Game& operator=(const Darv2Game&) = delete;

    Game game;
    TwoPlayers players;
    Darv2Commands commands;
    Darv2EntryHost entryHost;
};

}  // namespace darv
