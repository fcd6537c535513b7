/*
 * Builds each log entry as text and sends it to the printer in a single write. PrintMoveRecord
 * brings the move clock up to date, has MoveRecordText put together the move line, the diagram and
 * any form feed, and repeats this until the write succeeds or PrinterTrouble says to give up. The
 * board passed in must already hold the move, because the moved piece's letter is read from the
 * target square.
 */
#include "game/core/printer_log.h"

#include <cassert>
#include <cstdlib>

#include "platform/text/basic_numbers.h"
#include "screen/texts.h"

namespace darv {
namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kFormFeed = '\f';
// The fifth entry ends the page, so movesOnPage runs from 0 to 4.
constexpr int kEntriesPerPage = 5;

// The printer output follows every carriage return with a line feed.
std::string ForPrinter(std::string_view text) {
    std::string bytes;
    for (char c : text) {
        bytes += c;
        if (c == kCarriageReturn) bytes += '\n';
    }
    return bytes;
}

char FileLetter(int file) {
    return static_cast<char>('A' + file - 1);
}

std::string MoveLine(char pieceLetter, const EnteredSquares& move, int minutes, int seconds) {
    std::string line;
    line += kCarriageReturn;
    line += "  `";
    line += pieceLetter;
    line += "' FROM  ";
    line += FileLetter(move.originFile);
    line += FormatInteger(move.originRow);
    line += " TO  ";
    line += FileLetter(move.targetFile);
    line += FormatInteger(move.targetRow);
    line += "- TIME=";
    line += FormatInteger(minutes);
    line += ":";
    line += FormatInteger(seconds);
    line += kCarriageReturn;
    line += kCarriageReturn;
    // Indents row 8 of the diagram, since DiagramRow puts its blanks after a row and not before
    // it.
    line += "  ";
    return line;
}

// One row of the diagram; the two blanks that follow start the next line.
std::string DiagramRow(const Board& board, int row, int humanColour) {
    std::string line;
    for (int file = 1; file <= 8; ++file) {
        line += ' ';
        line += PieceLetterOf(board, row, file, humanColour);
        line += ' ';
    }
    line += kCarriageReturn;
    line += "  ";
    return line;
}

}  // namespace

char PieceLetterOf(const Board& board, int row, int file, int humanColour) {
    assert(IsPlayingSquare(row, file));
    const PieceCode code = board.At(row, file);
    if (code == piece::kEmpty) return '-';
    const char upper = KindLetter(code);
    assert(upper != ' ' && "no piece has this code");
    // Where asserts are compiled out, an unknown code is logged like an empty square.
    if (upper == ' ') return '-';
    // The sign tells the person's pieces (positive) from the opponent's, not White from Black:
    // with humanColour 1, code -9 gives "Q" and 9 gives "q"; with -1 it is the reverse.
    const bool black = code < 0 ? humanColour == 1 : humanColour == -1;
    return black ? upper : static_cast<char>(upper + 32);
}

std::string MoveRecordText(const Board& board, int humanColour, const EnteredSquares& move,
                           int moveMinutes, int moveSeconds, bool endsPage) {
    const char moved = PieceLetterOf(board, move.targetRow, move.targetFile, humanColour);
    std::string text = MoveLine(moved, move, moveMinutes, moveSeconds);
    for (int row = 8; row >= 1; --row) text += DiagramRow(board, row, humanColour);
    text += kCarriageReturn;
    if (endsPage) {
        text += kFormFeed;
        text += kCarriageReturn;
    }
    return ForPrinter(text);
}

void PrinterLog::PrintMoveRecord(const Board& board, int humanColour, const EnteredSquares& move) {
    for (;;) {
        // Inside the loop, so a retry logs the time including the wait in the printer dialogue.
        clock_.ShowMoveClock();
        const bool endsPage = movesOnPage + 1 == kEntriesPerPage;
        // The whole entry in one write: a failure leaves no part of it in a
        // log file, so a retry prints it once.
        const std::string entry = MoveRecordText(board, humanColour, move, clock_.moveMinutes,
                                                 clock_.moveSeconds, endsPage);
        if (printer_.Write(entry) == PrinterStatus::Ok) {
            // Counted only after a successful write: a retry works out the same endsPage, and a
            // dropped entry takes no place on the page.
            movesOnPage = endsPage ? 0 : movesOnPage + 1;
            return;
        }
        if (!PrinterTrouble()) return;
    }
}

bool PrinterLog::PrinterTrouble() {
    Adapter& display = screen_.Display();
    screen_.ClearMessagePanel();
    display.PrintAt(8, 33, "CHECK");
    display.PrintAt(9, 32, "PRINTER");
    display.PrintAt(11, 33, "PRESS");
    display.PrintAt(12, 32, "ANY KEY");
    display.PrintAt(13, 32, "TO RETRY");
    display.PrintAt(15, 32, "OR,<ESC>");
    keys_.WaitKey();
    screen_.ClearMessagePanel();
    if (keys_.FirstCode() == keys::kEscape) {
        // The log's state and the switch shown on the screen change together here.
        printerOn_ = false;
        screen_.ShowSwitchState(Switch::Printer, false);
        return false;
    }
    return true;
}

}  // namespace darv
