#pragma once

#include "game/core/game.h"
#include "platform/platform.h"
#include "rules/repetition.h"
#include "twoplayer/darv2_commands.h"
#include "twoplayer/darv2_entry_host.h"
#include "twoplayer/sides.h"

namespace darv {

// What the two-player program keeps beside the shared game record.
struct TwoPlayers {
    Colour sideToMove = Colour::White;
    CastlingFlags white;
    CastlingFlags black;
    // File of the pawn of either colour that has just stepped two rows, else 0.
    std::int16_t enPassantFile = 0;
    MoveHistory whiteMoveHistory;
    MoveHistory blackMoveHistory;
    bool whiteShuttles = false;
    bool blackShuttles = false;
    // Joystick B answered at start-up: Black points with it.
    bool joystickBPresent = false;

    CastlingFlags& FlagsOf(Colour colour) { return colour == Colour::White ? white : black; }
    const CastlingFlags& FlagsOf(Colour colour) const {
        return colour == Colour::White ? white : black;
    }
    // The move made or taken back: the other side moves.
    void PassTurn() { sideToMove = Other(sideToMove); }
    // The draw test for the colour's move: true for a draw.
    bool Repeats(Colour colour, const Move& move) {
        return colour == Colour::White
                   ? CheckRepetition(whiteMoveHistory, whiteShuttles, blackShuttles, move)
                   : CheckRepetition(blackMoveHistory, blackShuttles, whiteShuttles, move);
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
