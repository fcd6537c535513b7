#pragma once

#include <string>

#include "game/darv1_entry_host.h"
#include "game/darv1_search_hooks.h"
#include "game/move_clock.h"
#include "game/printer_log.h"
#include "game/settings_commands.h"
#include "input/key_reader.h"
#include "input/move_entry.h"
#include "opponent/computer_move.h"
#include "opponent/random.h"
#include "platform/adapter/handoff_block.h"
#include "platform/platform.h"
#include "rules/board.h"
#include "rules/game_state.h"
#include "screen/game_screen.h"

namespace darv {

// What the saved-game dialogue is asked to do.
enum class DiskAction { None = 0, SavingGame = 1, ContinuingGame = 2 };

// The one game of the one-player program. It is built afresh at every start
// and restart, so nothing of a previous game survives: not the level, the
// draw histories, the castling flags, nor the self-play, printer or sound
// settings. Building it runs the first steps of the start-up: every value at
// its start, the hand-off block read, the random numbers seeded from the
// timer tick and the starting position set up.
struct Darv1Game {
    explicit Darv1Game(Platform& machine);
    Darv1Game(const Darv1Game&) = delete;
    Darv1Game& operator=(const Darv1Game&) = delete;

    Platform& platform;
    HandoffBlock handoff;
    SeededRandom random;
    Board board;
    ShownBoard shown;
    GameState state;
    GameScreen screen;
    KeyReader keys;
    MoveClock clock;
    PrinterLog printer;
    Darv1EntryHost host;
    MoveEntry entry;
    SettingsCommands commands;
    Darv1SearchHooks searchHooks;

    // What MakeComputerMove reported about the move it has just made.
    ComputerMoveResult madeMove;
    // The final word of a game: "   MATE  ", "STALEMATE" or "   DRAW  ".
    std::string endMessage;
    DiskAction diskAction = DiskAction::None;
    // Whether Escape during the computer's search can take the person's last move back: only
    // after a move of his, since ShownBoard then holds the position before it. An exchange of
    // sides, a game begun by the computer or a position set up leave nothing to take back.
    bool takeBackAvailable = false;
};

}  // namespace darv
