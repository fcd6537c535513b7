#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/game_record.h"
#include "game/core/turn_state.h"
#include "platform/adapter/handoff_block.h"
#include "rules/board.h"
#include "rules/move.h"
#include "rules/move_rights.h"
#include "rules/repetition.h"

namespace darv {

// The values of the game's parts in the snapshot, in the places where its file keeps them: what
// both programs keep in the game (humanColour, the turn's record), the rights the rules take,
// and what a program keeps beside the game. The one-player program fills in its opponent's
// settings, its search's record and its turn cycle; the two-player program keeps White's and
// Black's draw records in the person's and the computer's places, and nothing of the rest.
struct SnapshotState {
    std::int16_t humanColour = 1;
    TurnState turn;
    MoveRights rights;

    std::int16_t humanKingFile = 0;
    std::int16_t humanKingRow = 0;
    Move bestMove;
    bool bestMoveEnPassant = false;
    float bestScore = 0.0f;
    std::int16_t level = 0;
    float stopScore = 0.0f;

    bool selfPlay = false;
    std::int16_t playingSide = 1;  // +1 the engine's own side, -1 the person's
    bool openingReplyPending = false;
    bool computerInCheck = false;
    bool humanInCheck = false;
    bool computerPromotes = false;
    MoveHistory humanMoveHistory;
    MoveHistory computerMoveHistory;
    bool humanShuttles = false;
    bool computerShuttles = false;
};

// The game in progress as it stood at a move prompt, with everything a program needs to go on
// with it after the host lost it (the page reloaded, its tab closed): which program, where in
// its turn cycle, the boards and the whole game state, the clocks and the fields of the screen
// as they stood, the switches, and the game record so far.
struct GameSnapshot {
    std::string program;  // "DARV1" or "DARV2"
    // Where the program's turn cycle goes on, in the program's own words ("HumanTurn").
    std::string turn;
    // What only the program keeps beside the shared game (the two players' castling rights),
    // as small numbers that it reads back itself.
    std::vector<long long> programValues;
    // The launcher's findings that the program started with (the display, the joystick).
    HandoffBlock handoff;

    Board board;
    ShownBoard shown;
    SnapshotState state;
    bool takeBackAllowed = false;

    int moveMinutes = 0;
    int moveSeconds = 0;
    int clockRow = 23;
    // How far the clock has gone since its last update.
    double uncountedSeconds = 0.0;
    int ticksSinceUpdate = 0;
    // The texts that stand on the game screen between two moves, as shown.
    std::string checkField;   // row 1 from column 32, 9 characters
    std::string switchField;  // row 17 from column 32, 9 characters
    std::string clockFields;  // rows 22 and 23 from column 34, 5 characters each
    bool soundOn = true;
    bool secondLegendPage = false;
    bool coordinatesShown = false;
    bool joystickInput = false;
    bool printerOn = false;
    int movesOnPage = 0;

    // The game record so far; nothing when none is kept.
    std::optional<GameRecord> record;
    // The record's text where it already stands in the record file (see GameRecorder).
    std::optional<std::string> recordWritten;
};

// The snapshot's file on the diskette; empty when no game is in progress.
inline constexpr std::string_view kSnapshotFileName = "DARVOLT.RSM";
// The most a snapshot is read of: far more than the longest game takes; anything larger is
// damaged.
inline constexpr std::size_t kSnapshotMaxBytes = std::size_t{1} << 20;
// Its first line, which names the format and its version.
inline constexpr std::string_view kSnapshotVersionLine = "DARVOLT game in progress 1";

// The file's text: the version line, then one named line for each value (a board as eight
// rows of codes, row 1 first), the record's moves as "ply" lines, then the record as it would
// be written now ("pgn N" and its N lines) and, where the record file holds it already,
// "written N" and its N lines. The last two are for the page, which writes the unfinished game
// to the record file without the program's help.
std::string SnapshotText(const GameSnapshot& snapshot);

// Reads a snapshot back with the care of a saved game: nothing for a text that is not one of
// this version, or whose values are out of their range (square codes outside the piece table,
// a record whose moves its position does not allow).
std::optional<GameSnapshot> ParseSnapshot(std::string_view text);

}  // namespace darv
