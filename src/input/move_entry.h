#pragma once

#include <array>
#include <string>

#include "input/entered_squares.h"
#include "input/function_keys.h"
#include "input/key_reader.h"
#include "platform/joystick.h"
#include "platform/platform.h"
#include "rules/board.h"
#include "rules/game_state.h"
#include "rules/validation.h"
#include "screen/game_screen.h"

namespace darv {

enum class InputMode { PickFrom = 1, PickTo = 2, EditSquare = 3 };

// What move entry needs from the program around it. These are the seams
// where the one-player and the two-player programs differ.
class MoveEntryHost {
public:
    virtual ~MoveEntryHost() = default;

    // The move clock (kept running while a key is awaited).
    virtual void StartMoveClock() = 0;
    virtual void ShowMoveClock() = 0;
    virtual void TickMoveClock() = 0;

    // The function-key table in force: the editor's while inputMode is
    // EditSquare, otherwise the normal one.
    virtual const FunctionKeyTable& FunctionKeys(InputMode mode) = 0;

    // The board editor's piece entry for the square just typed. It returns
    // when the square is done; move entry then asks for the next square.
    virtual void EditSquare(int file, int row) = 0;

    // Whether a move may start from a square holding this code: one of the
    // person's pieces in the one-player program, a piece of the side to move
    // in the two-player program.
    virtual bool MayMoveFrom(PieceCode code) const = 0;

    // The first key of a typed move has been read, or the joystick has
    // chosen its from-square (the two-player program's take-back copy).
    virtual void MoveBegun() {}
    // Escape during entry, before it restarts the square entry. The
    // two-player program takes the last move back here (and does not return).
    virtual void EscapePressed() {}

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
// clock running and the function keys live.
class MoveEntry {
public:
    MoveEntry(Platform& platform, GameScreen& screen, KeyReader& keys, const Board& board,
              GameState& state, MoveEntryHost& host, CursorProfile cursor = {});

    // One attempt at a move. Returns the step the turn cycle takes next:
    // 0 with the squares in Entered(), or 1 or 2 when a command ended entry
    // (0 also when SLF ended it). Control keys and refusals leave by GoTo and
    // never return here.
    int EnterMove();
    const EnteredSquares& Entered() const { return entered_; }

    // The refusal: "ILLEGAL MOVE" with its tone; the full form waits for a
    // key and goes to HumanTurn (GoTo), the short form (illegalMessageOnly)
    // returns after the tone.
    void AnnounceIllegalMove();
    // Every refusal of the rules with its texts: the full form (with "K -> C"
    // for a king left attacked), or the short form followed by the castling
    // reason at rows 14 to 17 and the key wait. Sets moveFound to 0 so that
    // the clock runs on; never returns.
    [[noreturn]] void AnnounceRefusal(RefusalReason reason);
    void ShowInvalid();
    void ShowEntryPrompt();
    // One key of a typed square entry with the marker under markerColumn;
    // control and function keys are handled inside and never returned.
    // Escape throws RestartSquareEntry (after the host's EscapePressed).
    char ReadEntryKey(int markerColumn);

    InputMode inputMode = InputMode::PickFrom;
    int joystickInput = 0;
    std::string entryPrompt = "MOVE    ";
    int markerColumn = 0;
    int cursorX = 0;
    int cursorY = 0;
    int illegalMessageOnly = 0;
    int kingInCheckHint = 0;
    int nextStep = 0;

private:
    void ShowTypedEntryFrame();
    // Steps from the start of the square entry to a complete typed move; in
    // the board editor it hands every square over and never returns.
    void TypedSquareEntry();
    int ReadFileKey(int marker);
    int ReadRowKey(int marker);
    void JoystickEntry();
    void ShowJoystickFrame();
    bool CountedButtonPressed();
    // Escape, the control keys and function keys of the joystick's key poll;
    // true when Escape restarts the joystick entry.
    bool PollKeysDuringJoystickEntry();
    // Ctrl+R and Ctrl+E leave for StartUp and EndProgram; true for Escape,
    // after the host has seen it.
    bool TakeControlKey();
    void DrawCursorFrames();
    void MarkCursor(int colour);
    void RestoreUnderCursor();
    void RefuseFromSquare();

    Platform& platform_;
    GameScreen& screen_;
    KeyReader& keys_;
    const Board& board_;
    GameState& state_;
    MoveEntryHost& host_;
    CursorProfile cursor_;
    EnteredSquares entered_;
    std::array<int, 6> savedPixels_{};
};

}  // namespace darv
