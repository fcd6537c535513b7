#pragma once

#include <string>

#include "game/core/move_clock.h"
#include "input/entered_squares.h"
#include "input/key_reader.h"
#include "platform/printer.h"
#include "rules/board.h"
#include "screen/game_screen.h"

namespace darv {

// The letter that stands for a square's content in the log: "-" for an empty
// square, P N B R Q K for a Black piece, the same in lower case for a White
// one. Whether a piece is Black follows from its sign and humanColour.
char PieceLetterOf(const Board& board, int row, int file, int humanColour);

// The bytes of one log entry as they reach the printer (every carriage
// return followed by a line feed); an entry that ends a page ends with the
// form feed and its carriage return.
std::string MoveRecordText(const Board& board, int humanColour, const EnteredSquares& move,
                           int moveMinutes, int moveSeconds, bool endsPage);

// The printer log: one line and a diagram of the position for every move
// while printerOn is set, and a form feed after every fifth entry.
class PrinterLog {
public:
    PrinterLog(Printer& printer, GameScreen& screen, KeyReader& keys, MoveClock& clock)
        : printer_(printer), screen_(screen), keys_(keys), clock_(clock) {}

    // PRT: the log on or off (printerOn).
    void SwitchLog(bool on) { printerOn_ = on; }
    bool PrinterOn() const { return printerOn_; }

    // The entry of the move just made, while the log is on.
    void LogMove(const Board& board, int humanColour, const EnteredSquares& move) {
        if (printerOn_) PrintMoveRecord(board, humanColour, move);
    }

    // Prints the entry of the move just made, whether the log is on or not,
    // the form feed of a full page included, as one write to the printer.
    // A printer failure opens the printer dialogue: Escape turns the log off
    // and drops the entry, any other key prints the whole entry again. It
    // always returns; no printer failure stops the program.
    void PrintMoveRecord(const Board& board, int humanColour, const EnteredSquares& move);

    int movesOnPage = 0;  // entries since the last form feed, 0..4

private:
    bool printerOn_ = false;
    // The dialogue in the message panel; true when the entry is to be printed again.
    bool PrinterTrouble();

    Printer& printer_;
    GameScreen& screen_;
    KeyReader& keys_;
    MoveClock& clock_;
};

}  // namespace darv
