#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "input/entered_squares.h"
#include "input/entry_outcome.h"
#include "input/function_keys.h"
#include "input/key_reader.h"
#include "input/move_found.h"
#include "platform/joystick.h"
#include "platform/platform.h"
#include "rules/board.h"
#include "screen/game_screen.h"

namespace darv {

enum class InputMode { PickFrom = 1, PickTo = 2, EditSquare = 3 };

// A piece the board editor puts on a square: the colour letter typed (W or
// B) and the piece's magnitude (2 pawn .. 20 king).
enum class EditorColour { White, Black };
struct EditedPiece {
    EditorColour colour;
    PieceCode magnitude;
};

// What move entry asks of the program around it. These are the seams where
// the one-player and the two-player programs differ.
class MoveEntryHost {
public:
    virtual ~MoveEntryHost() = default;

    // The move clock (kept running while a key is awaited).
    virtual void StartMoveClock() = 0;
    virtual void ShowMoveClock() = 0;
    virtual void TickMoveClock() = 0;
    // How long TickMoveClock will certainly leave the display as it is.
    virtual double MoveClockQuietSeconds() const { return 0.0; }

    // The function-key table in force: the editor's while inputMode is
    // EditSquare, otherwise the normal one.
    virtual const FunctionKeyTable& FunctionKeys(InputMode mode) = 0;

    // Whether a move may start from a square holding this code: one of the
    // person's pieces in the one-player program, a piece of the side to move
    // in the two-player program.
    virtual bool MayMoveFrom(PieceCode code) const = 0;

    // The first key of a typed move has been read, or the joystick has
    // chosen its from-square (the two-player program's take-back copy).
    virtual void MoveBegun() {}
    // Escape during entry: true when it took the last move back, which ends
    // the entry; otherwise the square entry starts again.
    virtual bool TakeBackOnEscape() { return false; }

    // The board editor has chosen what a square holds: a piece, or nothing
    // for the letter E. The program writes it into its boards and draws it.
    virtual void PlaceEditedPiece(int file, int row, std::optional<EditedPiece> piece) = 0;

    // The joystick whose readings and button move the cursor, and whether a
    // press of the given stick's button counts.
    virtual Stick CursorStick() const { return Stick::A; }
    virtual bool ButtonCounts(Stick stick) const { return stick == Stick::A; }
};

// Numbers of the joystick cursor that differ between the programs.
struct CursorProfile {
    int maxX = 236;
    int maxY = 190;
    bool markHasSixPixels = false;  // the two-player program adds (x+3, y+1)
    int pauseAfterFromSquareLoops = 15000;
};

// Move entry: a move as typed squares or by the joystick cursor, with the
// clock running and the function keys live; in the board editor, the squares
// to change and the pieces to put on them.
class MoveEntry {
public:
    MoveEntry(Platform& platform, GameScreen& screen, KeyReader& keys, const Board& board,
              const MoveFound& moveFound, CursorProfile cursor = {});

    // One attempt at a move, with the program's seams. MoveEntered leaves the
    // squares in Entered(); every other outcome says why entry ended early.
    EntryOutcome EnterMove(MoveEntryHost& host);
    const EnteredSquares& Entered() const { return entered_; }

    // "INVALID," / "RE-ENTER" with the refusal tone, for a key that is not
    // the expected coordinate or letter.
    void ShowInvalid();
    // "ENTER" and the prompt word (MOVE, or CHANGE in the board editor).
    void ShowEntryPrompt();

    // MOD: from the next square on, typed squares go to the editor's piece
    // entry; the CHANGE prompt is shown.
    void EnterBoardEditor();
    // R>C, R>P (and their two-player counterparts): moves again.
    void LeaveBoardEditor() { inputMode_ = InputMode::PickFrom; }
    bool InBoardEditor() const { return inputMode_ == InputMode::EditSquare; }
    InputMode Mode() const { return inputMode_; }

    // INP: the device of the next move entry.
    bool JoystickInput() const { return joystickInput_; }
    void SetJoystickInput(bool on) { joystickInput_ = on; }

    // The joystick cursor's position in pixels (0..maxX across, 0..maxY down).
    Point Cursor() const { return {cursorX_, cursorY_}; }

private:
    // A key of a typed entry, or how the wait for it ended instead: Escape
    // (back to the square entry, or a take-back), Ctrl+R, Ctrl+E, or a
    // function-key command that does not resume.
    struct EntryKey {
        char key = 0;
        std::optional<CommandResult> stop;
    };
    // The ends of the square entries: EndEntry(MoveEntered) for a complete
    // move, RestartSquareEntry, or EndEntry with the outcome of a command.
    using EntryEnd = CommandResult;

    void ShowTypedEntryFrame();
    EntryEnd TypedSquareEntry();
    // One key with the marker under markerColumn; control and function keys
    // are handled inside.
    EntryKey ReadEntryKey(int markerColumn);
    // A file letter or a row digit read as 1..8, or the end of the wait.
    struct Coordinate {
        int value = 0;
        std::optional<EntryEnd> stop;
    };
    // A file letter shown on row 12 above the marker; 0 after ShowInvalid.
    Coordinate ReadFileKey(int marker);
    // A row digit shown on row 12 above the marker; asks again until 1..8.
    Coordinate ReadRowKey(int marker);
    // The editor's piece entry for the square just typed.
    std::optional<EntryEnd> EditSquare(int file, int row);

    EntryEnd JoystickEntry();
    void ShowJoystickFrame();
    bool CountedButtonPressed();
    // The joystick's key poll: nothing, Escape (restart the joystick entry),
    // or the end of entry.
    enum class JoystickKey { Nothing, Restart };
    std::optional<EntryEnd> PollKeysDuringJoystickEntry(JoystickKey& key);
    // Escape, Ctrl+R or Ctrl+E as the end they make; nothing for other keys.
    std::optional<EntryEnd> TakeControlKey();
    void DrawCursorFrames();
    void MarkCursor(int colour);
    void RestoreUnderCursor();

    Platform& platform_;
    GameScreen& screen_;
    KeyReader& keys_;
    const Board& board_;
    const MoveFound& moveFound_;
    CursorProfile cursor_;
    // The program's seams for the entry in progress.
    MoveEntryHost* host_ = nullptr;

    InputMode inputMode_ = InputMode::PickFrom;
    bool joystickInput_ = false;
    std::string_view entryPrompt_;
    int markerColumn_ = 0;
    int cursorX_ = 0;
    int cursorY_ = 0;
    EnteredSquares entered_;
    std::array<int, 6> savedPixels_{};
};

}  // namespace darv
