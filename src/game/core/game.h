#pragma once

#include <string>
#include <string_view>

#include "game/core/game_in_progress.h"
#include "game/core/game_recorder.h"
#include "game/core/move_clock.h"
#include "game/core/printer_log.h"
#include "game/core/turn_state.h"
#include "input/key_reader.h"
#include "input/move_entry.h"
#include "platform/adapter/handoff_block.h"
#include "platform/platform.h"
#include "rules/board.h"
#include "screen/game_screen.h"
#include "screen/screen_profile.h"

namespace darv {

// The bytes the launcher left at 0000:04F0, as a game program reads them at
// start-up.
HandoffBlock ReadHandoffBlock(Memory& memory);
// The same bytes put back, for a game taken up from its snapshot without the launcher.
void WriteHandoffBlock(Memory& memory, const HandoffBlock& block);

// The one game in memory, as both game programs keep it: the position, the
// person's colour, the turn's record, the screen, the keys, the move clock,
// the printer log and move entry. A program builds it afresh at every start
// and restart, so nothing of a previous game survives; what only one program
// has (the rights the rules take, the computer's opponent, the side to move
// of two players) sits beside it in that program.
struct Game {
    Game(Platform& machine, const ScreenProfile& profile, CursorProfile cursor);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Platform& platform;
    HandoffBlock handoff;
    Board board;
    // The position as last settled and drawn; the take-back copy.
    ShownBoard shown;
    // +1 the person plays White, -1 Black; only the drawing colours and the notation follow it.
    std::int16_t humanColour = 1;
    TurnState turn;
    GameScreen screen;
    KeyReader keys;
    MoveClock clock;
    PrinterLog printer;
    MoveEntry entry;
    // The game's record in Portable Game Notation, appended to the record file when it ends.
    GameRecorder recorder;
    // The game as it stands, kept after every move where the backend asks for it.
    GameInProgress inProgress;

    // The person declines White: his colour, and the kings and queens of the starting
    // position changed over.
    void PersonTakesBlack();
    // XCH: the person takes the other colour.
    void ExchangeColours() { humanColour = static_cast<std::int16_t>(-humanColour); }
    // A saved game taken up: its position and the person's colour; nothing else changes.
    void TakeUpSavedPosition(const Board& saved, std::int16_t savedHumanColour);

    // Whether Escape can take the last move back; each program says when: a move has been
    // made (shown holds the position before it), or nothing is left to take back.
    void AllowTakeBack() { takeBackAllowed_ = true; }
    void ForbidTakeBack() { takeBackAllowed_ = false; }
    bool TakeBackAllowed() const { return takeBackAllowed_; }

    // The game is over: mate, stalemate or a draw, in the final word of nine characters.
    void EndWith(std::string_view endMessage) { endMessage_ = endMessage; }
    const std::string& EndMessage() const { return endMessage_; }

private:
    std::string endMessage_;
    bool takeBackAllowed_ = false;
};

// The seconds of the move clock, for the record of the move just made.
inline int MoveClockSeconds(const MoveClock& clock) {
    return clock.moveMinutes * 60 + clock.moveSeconds;
}

// The move just made, as the screen names it, into the game's record with its time.
void RecordMove(Game& game, const Move& screenMove, PieceCode promotion, std::string_view mover);

// The side whose pieces are the positive codes of the board.
inline Colour PositiveSide(const Game& game) {
    return game.humanColour == 1 ? Colour::White : Colour::Black;
}

}  // namespace darv
