#pragma once

#include <string>

#include "game/core/game_in_progress.h"
#include "game/core/game_recorder.h"
#include "game/core/move_clock.h"
#include "game/core/printer_log.h"
#include "input/key_reader.h"
#include "input/move_entry.h"
#include "platform/adapter/handoff_block.h"
#include "platform/platform.h"
#include "rules/board.h"
#include "rules/game_state.h"
#include "screen/game_screen.h"
#include "screen/screen_profile.h"

namespace darv {

// The bytes the launcher left at 0000:04F0, as a game program reads them at
// start-up.
HandoffBlock ReadHandoffBlock(Memory& memory);
// The same bytes put back, for a game taken up from its snapshot without the launcher.
void WriteHandoffBlock(Memory& memory, const HandoffBlock& block);

// The one game in memory, as both game programs keep it: the position and
// its state, the screen, the keys, the move clock, the printer log and move
// entry. A program builds it afresh at every start and restart, so nothing of
// a previous game survives; what only one program has (the computer's
// opponent, the side to move of two players) sits beside it in that program.
struct Game {
    Game(Platform& machine, const ScreenProfile& profile, CursorProfile cursor);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Platform& platform;
    HandoffBlock handoff;
    Board board;
    // The position as last settled and drawn; the take-back copy.
    ShownBoard shown;
    GameState state;
    GameScreen screen;
    KeyReader keys;
    MoveClock clock;
    PrinterLog printer;
    MoveEntry entry;
    // The game's record in Portable Game Notation, appended to the record file when it ends.
    GameRecorder recorder;
    // The game as it stands, kept after every move where the backend asks for it.
    GameInProgress inProgress;
    // The final word of a game, nine characters.
    std::string endMessage;
    // Whether Escape can take the last move back; each program says when.
    bool takeBackAllowed = false;
};

// The seconds of the move clock, for the record of the move just made.
inline int MoveClockSeconds(const MoveClock& clock) {
    return clock.moveMinutes * 60 + clock.moveSeconds;
}

// The move just made, as the screen names it, into the game's record with its time.
void RecordMove(Game& game, const Move& screenMove, PieceCode promotion, std::string_view mover);

// The side whose pieces are the positive codes of the board.
inline Side PositiveSide(const Game& game) {
    return game.state.humanColour == 1 ? Side::White : Side::Black;
}

}  // namespace darv
