#include "game/core/printer_log.h"

#include <cassert>
#include <cstdlib>
#include <vector>

#include "platform/text/basic_numbers.h"
#include "screen/texts.h"

namespace darv {
namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kFormFeed = '\f';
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

// The parts of an entry in the order they are sent; a failure stops at the
// part that failed.
std::vector<std::string> EntryParts(const Board& board, int humanColour, const EnteredSquares& move,
                                    int minutes, int seconds) {
    std::vector<std::string> parts;
    const char moved = PieceLetterOf(board, move.targetRow, move.targetFile, humanColour);
    parts.push_back(ForPrinter(MoveLine(moved, move, minutes, seconds)));
    for (int row = 8; row >= 1; --row) {
        parts.push_back(ForPrinter(DiagramRow(board, row, humanColour)));
    }
    parts.push_back(ForPrinter(std::string(1, kCarriageReturn)));
    return parts;
}

}  // namespace

char PieceLetterOf(const Board& board, int row, int file, int humanColour) {
    assert(IsPlayingSquare(row, file));
    const PieceCode code = board.At(row, file);
    char upper = '-';
    switch (std::abs(code)) {
        case piece::kEmpty:
            return '-';
        case piece::kPawn:
            upper = 'P';
            break;
        case piece::kKnight:
            upper = 'N';
            break;
        case piece::kBishop:
            upper = 'B';
            break;
        case piece::kRook:
            upper = 'R';
            break;
        case piece::kQueen:
            upper = 'Q';
            break;
        case piece::kKing:
            upper = 'K';
            break;
        default:
            assert(false && "no piece has this code");
            return '-';
    }
    const bool black = code < 0 ? humanColour == 1 : humanColour == -1;
    return black ? upper : static_cast<char>(upper + 32);
}

std::string MoveRecordText(const Board& board, int humanColour, const EnteredSquares& move,
                           int moveMinutes, int moveSeconds) {
    std::string text;
    for (const std::string& part : EntryParts(board, humanColour, move, moveMinutes, moveSeconds)) {
        text += part;
    }
    return text;
}

void PrinterLog::PrintMoveRecord(const Board& board, int humanColour, const EnteredSquares& move) {
    for (;;) {
        clock_.ShowMoveClock();
        bool sent = true;
        for (const std::string& part :
             EntryParts(board, humanColour, move, clock_.moveMinutes, clock_.moveSeconds)) {
            if (!(sent = Send(part))) break;
        }
        if (sent) {
            ++movesOnPage;
            if (movesOnPage == kEntriesPerPage) {
                movesOnPage = 0;
                sent = Send(ForPrinter(std::string{kFormFeed, kCarriageReturn}));
            }
        }
        if (sent || !PrinterTrouble()) return;
    }
}

bool PrinterLog::Send(std::string_view bytes) {
    return printer_.Write(bytes) == PrinterStatus::Ok;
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
        printerOn = false;
        screen_.ShowSwitchState(Switch::Printer, false);
        return false;
    }
    return true;
}

}  // namespace darv
