/*
 * Runs the move clock, the printed move log and the blinking of a moved piece against a fake
 * platform, whose time, keys, screen, printer and speaker the tests set and read. A clock test
 * moves time forward by hand and then asks for an update. The log tests share one board and a
 * stored entry, and answer the printer dialogue from a hook that runs while a key is awaited. One
 * of them replaces the fake printer with a real named pipe.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "game/core/move_clock.h"
#include "game/core/printer_log.h"
#include "game/oneplayer/move_display.h"
#include "input/fake_platform.h"
#include "platform/host/file_printer.h"
#include "platform/host/scratch_directory.h"

namespace darv::testing {
namespace {

class MoveClockTest : public ::testing::Test {
protected:
    // Five characters from column 34 hold the minutes and seconds as mm:ss; the clock stands on
    // row 23 unless ShowOnRow moves it.
    std::string Shown(int row = 23) const { return p.TextAt(row, 34, 5); }

    FakePlatform p;
    MoveClock clock{p.clock, p.display};
};

// The clock variables start at 0: a clock shown before its first start
// counts from its creation.
TEST_F(MoveClockTest, ShowsNoTimeBeforeItsFirstStart) {
    p.clock.Pass(2.5);
    clock.ShowMoveClock();
    EXPECT_EQ(Shown(), "00:02");
}

TEST_F(MoveClockTest, CountsSecondsAndMinutes) {
    clock.StartMoveClock();
    clock.ShowMoveClock();
    EXPECT_EQ(Shown(), "00:00");
    p.clock.Pass(59.2);
    clock.ShowMoveClock();
    EXPECT_EQ(Shown(), "00:59");
    p.clock.Pass(1);
    clock.ShowMoveClock();
    EXPECT_EQ(Shown(), "01:00");
    EXPECT_EQ(clock.moveMinutes, 1);
    EXPECT_EQ(clock.moveSeconds, 0);
}

TEST_F(MoveClockTest, ShowsOnlyTheLastTwoDigitsOfTheMinutes) {
    clock.StartMoveClock();
    // One second short of 100 minutes. The count goes on to 100 while the two-digit field shows
    // 00; in the same way 123 is shown as 23.
    clock.moveMinutes = 99;
    clock.moveSeconds = 59;
    p.clock.Pass(1);
    clock.ShowMoveClock();
    EXPECT_EQ(Shown(), "00:00");
    EXPECT_EQ(clock.moveMinutes, 100);
    clock.moveMinutes = 123;
    clock.ShowMoveClock();
    EXPECT_EQ(Shown(), "23:00");
}

// A long stretch without updates (a dialogue) loses no time, and the part
// of a second left over is counted at the next update.
TEST_F(MoveClockTest, LongStretchWithoutUpdatesKeepsItsMinutes) {
    clock.StartMoveClock();
    p.clock.Pass(150.6);
    clock.ShowMoveClock();
    EXPECT_EQ(Shown(), "02:30");
    // 0.6 of a second was left over at 02:30; with 0.5 more it makes 1.1 and the next second
    // appears. A dropped remainder would leave 02:30 standing.
    p.clock.Pass(0.5);
    clock.ShowMoveClock();
    EXPECT_EQ(Shown(), "02:31");
}

TEST_F(MoveClockTest, SecondsFieldWrapIsFollowed) {
    p.clock.secondOfDay = 12 * 3600 + 58;
    clock.StartMoveClock();
    EXPECT_EQ(clock.clockSecond, 58);
    // 58 + 5 is 63, which the seconds field shows as 3; the elapsed count must still be 5, not 3 -
    // 58.
    p.clock.Pass(5);
    clock.ShowMoveClock();
    EXPECT_EQ(clock.moveSeconds, 5);
    EXPECT_EQ(clock.clockSecond, 3);
}

TEST_F(MoveClockTest, EachRowKeepsTheTimeLastShownOnIt) {
    clock.ShowOnRow(23);
    clock.StartMoveClock();
    p.clock.Pass(12);
    clock.ShowMoveClock();
    clock.ShowOnRow(22);
    // Starting again sets the count to zero for row 22 and leaves the digits on row 23 alone.
    clock.StartMoveClock();
    p.clock.Pass(3);
    clock.ShowMoveClock();
    EXPECT_EQ(Shown(23), "00:12");
    EXPECT_EQ(Shown(22), "00:03");
}

// The tick test compares the low byte of the tick count; a wrapped byte is
// counted with 255.
TEST_F(MoveClockTest, TickTestUpdatesAfterMoreThanTwentyTicks) {
    // An update needs a count above 20. From 240 to 256 + 6 the low byte is 6, and 6 - 240 + 255
    // is 21, so there is one; from 250 to 256 + 10 the count is 10 - 250 + 255 = 15, so there is
    // none.
    const struct {
        int startTicks, nowTicks;
        bool updates;
    } cases[] = {
        {100, 120, false},     {100, 121, true},      {250, 256 + 10, false},
        {250, 256 + 20, true}, {240, 256 + 4, false},  // 20 ticks, counted as 19
        {240, 256 + 6, true},  {1000, 1000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startTicks);
        SCOPED_TRACE(c.nowTicks);
        p.clock.ticks = c.startTicks;
        clock.StartMoveClock();
        p.clock.ticks = c.nowTicks;
        clock.TickMoveClock();
        // An update stores the low byte of the current tick, so clockTick tells whether one took
        // place.
        EXPECT_EQ(clock.clockTick, c.updates ? c.nowTicks % 256 : c.startTicks % 256);
    }
}

// A wait may sleep through the quiet time: the update falls on the tick right after it, the
// tick in progress counted as ending at once.
TEST_F(MoveClockTest, QuietTimeEndsOneTickBeforeTheUpdate) {
    // From 250 the last quiet tick is 271, low byte 15, counted as 15 - 250 + 255 = 20; at 272 the
    // count is 21. From 240, with the tick now at 256, 15 are counted and 5 remain.
    const struct {
        int startTicks, nowTicks, quietTicks;
    } cases[] = {
        {100, 100, 20}, {100, 110, 10},  {100, 120, 0}, {250, 250, 21},  // wrap counted with 255
        {240, 256, 5},  {1000, 1019, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startTicks);
        SCOPED_TRACE(c.nowTicks);
        p.clock.ticks = c.startTicks;
        clock.StartMoveClock();
        p.clock.ticks = c.nowTicks;
        EXPECT_DOUBLE_EQ(clock.QuietSeconds(), c.quietTicks / kTicksPerSecond);
        // Tests both sides of the edge: at the last quiet tick the start value stands, one tick
        // later it is replaced. A longer answer from QuietSeconds would let a wait sleep past the
        // update.
        p.clock.ticks = c.nowTicks + c.quietTicks;
        clock.TickMoveClock();
        EXPECT_EQ(clock.clockTick, c.startTicks % 256);
        p.clock.ticks = c.nowTicks + c.quietTicks + 1;
        clock.TickMoveClock();
        EXPECT_EQ(clock.clockTick, (c.nowTicks + c.quietTicks + 1) % 256);
    }
}

Board StartingPositionAfterE2E4() {
    Board board;
    constexpr PieceCode back[] = {piece::kRook, piece::kKnight, piece::kBishop, piece::kQueen,
                                  piece::kKing, piece::kBishop, piece::kKnight, piece::kRook};
    for (int file = 1; file <= 8; ++file) {
        board.At(1, file) = back[file - 1];
        board.At(2, file) = piece::kPawn;
        for (int row = 3; row <= 6; ++row) board.At(row, file) = piece::kEmpty;
        board.At(7, file) = -piece::kPawn;
        board.At(8, file) = static_cast<PieceCode>(-back[file - 1]);
    }
    board.At(2, 5) = piece::kEmpty;
    board.At(4, 5) = piece::kPawn;
    return board;
}

std::string Fixture(const std::string& name) {
    // Binary mode keeps carriage returns and form feeds as they are stored. A file that cannot be
    // opened gives no text at all, which the first log test checks for before comparing.
    std::ifstream file(std::string(DARV_FIXTURES_DIR) + "/printer/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A code with the same sign as humanColour gives a small letter, the opposite sign a capital: -9
// with -1 is q, 7 with -1 is R. The empty square, code 1, is a dash for both colours.
TEST(PieceLetterOf, LetterCaseFollowsTheColourOfThePiece) {
    const struct {
        PieceCode code;
        int humanColour;
        char letter;
    } cases[] = {
        {2, 1, 'p'},  {-2, 1, 'P'},  {4, 1, 'n'},   {-5, 1, 'B'}, {7, 1, 'r'}, {-9, 1, 'Q'},
        {20, 1, 'k'}, {20, -1, 'K'}, {-9, -1, 'q'}, {7, -1, 'R'}, {1, 1, '-'}, {1, -1, '-'},
    };
    for (const auto& c : cases) {
        Board board;
        board.At(3, 3) = c.code;
        EXPECT_EQ(PieceLetterOf(board, 3, 3, c.humanColour), c.letter)
            << c.code << " " << c.humanColour;
    }
}

class PrinterLogTest : public ::testing::Test {
protected:
    PrinterLogTest() {
        log.SwitchLog(true);
        clock.StartMoveClock();
        // Time runs on here without an update, so 00:07 on the screen later shows that printing
        // itself refreshed the clock.
        p.clock.Pass(7.4);
    }

    void Print() { log.PrintMoveRecord(board, 1, kE2E4); }
    std::string Panel(int row) const { return p.TextAt(row, 32, 9); }

    static constexpr EnteredSquares kE2E4{5, 2, 5, 4};
    FakePlatform p;
    KeyReader keys{p.keyboard};
    MoveClock clock{p.clock, p.display};
    PrinterLog log{p.printer, p.screen, keys, clock};
    Board board = StartingPositionAfterE2E4();
    const std::string entry = Fixture("e2e4_entry.txt");
};

TEST_F(PrinterLogTest, EntryIsTheMoveLineAndTheDiagram) {
    ASSERT_FALSE(entry.empty());
    Print();
    EXPECT_EQ(p.printer.paper, entry);
    EXPECT_EQ(log.movesOnPage, 1);
    EXPECT_EQ(p.TextAt(23, 34, 5), "00:07") << "the clock is brought up to date";
}

TEST_F(PrinterLogTest, FormFeedFollowsEveryFifthEntry) {
    for (int i = 0; i < 4; ++i) Print();
    EXPECT_EQ(p.printer.paper.find('\f'), std::string::npos);
    Print();
    EXPECT_EQ(log.movesOnPage, 0);
    // The 3 extra bytes are the form feed, carriage return and line feed after the fifth entry;
    // the sixth entry starts right behind them, at 5 * size + 3.
    EXPECT_EQ(p.printer.paper.size(), 5 * entry.size() + 3);
    EXPECT_EQ(p.printer.paper.substr(p.printer.paper.size() - 3), "\f\r\n");
    EXPECT_EQ(p.printer.writes, 5) << "each entry, form feed included, is one write";
    Print();
    EXPECT_EQ(p.printer.paper.substr(5 * entry.size() + 3), entry);
}

TEST_F(PrinterLogTest, EveryFailureOpensTheDialogueAndAnyKeyReprintsTheEntryOnce) {
    for (PrinterStatus failure : {PrinterStatus::TimeOut, PrinterStatus::DeviceFault,
                                  PrinterStatus::OutOfPaper, PrinterStatus::Other}) {
        SCOPED_TRACE(static_cast<int>(failure));
        p.printer.paper.clear();
        p.printer.writes = 0;
        // The second write fails, as a full disk fails the second entry.
        p.printer.script = {PrinterStatus::Ok, failure};
        int asked = 0;
        // Runs while the dialogue waits for a key: it checks the panel as the person would see it,
        // then types the key that retries. The counter shows that the first, successful entry
        // opened no dialogue.
        p.keyboard.onIdle = [&] {
            ++asked;
            EXPECT_EQ(p.TextAt(8, 33, 5), "CHECK");
            EXPECT_EQ(Panel(9), "PRINTER  ");
            EXPECT_EQ(p.TextAt(11, 33, 5), "PRESS");
            EXPECT_EQ(Panel(12), "ANY KEY  ");
            EXPECT_EQ(Panel(13), "TO RETRY ");
            EXPECT_EQ(Panel(15), "OR,<ESC> ");
            p.keyboard.Type("r");
            return true;
        };
        Print();
        EXPECT_EQ(asked, 0);
        Print();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(Panel(8), "         ") << "the dialogue is cleared";
        EXPECT_EQ(p.printer.paper, entry + entry) << "the second entry once, whole";
        // The first entry, the refused second one and its retry.
        EXPECT_EQ(p.printer.writes, 3);
        EXPECT_TRUE(log.PrinterOn());
        // Two entries go on the page in each round; without this the third round would print the
        // fifth, and its form feed would spoil the comparison.
        log.movesOnPage = 0;
    }
}

TEST_F(PrinterLogTest, TheFormFeedGoesWithTheEntryThatEndsThePage) {
    // Four entries stand on the page, so the next one brings the form feed, and the retry must
    // send both again.
    log.movesOnPage = 4;
    p.printer.script = {PrinterStatus::OutOfPaper};
    p.keyboard.onIdle = [&] {
        p.keyboard.Type("r");
        return true;
    };
    Print();
    EXPECT_EQ(p.printer.paper, entry + "\f\r\n");
    EXPECT_EQ(log.movesOnPage, 0);

    // Escape drops the fifth entry with its form feed: the page is not full.
    log.movesOnPage = 4;
    p.printer.paper.clear();
    p.printer.script = {PrinterStatus::OutOfPaper};
    p.keyboard.onIdle = [&] {
        p.keyboard.queued.emplace_back(1, keys::kEscape);
        return true;
    };
    Print();
    EXPECT_EQ(p.printer.paper, "");
    EXPECT_EQ(log.movesOnPage, 4);
}

TEST_F(PrinterLogTest, EscapeInTheDialogueTurnsTheLogOff) {
    p.printer.script = {PrinterStatus::OutOfPaper};
    p.keyboard.onIdle = [&] {
        p.keyboard.queued.emplace_back(1, keys::kEscape);
        return true;
    };
    Print();
    EXPECT_FALSE(log.PrinterOn());
    EXPECT_EQ(Panel(17), "PRT=OFF  ");
    EXPECT_EQ(p.printer.paper, "");
    EXPECT_EQ(p.printer.writes, 1) << "the entry is not printed";
    EXPECT_EQ(log.movesOnPage, 0);
}

// The log on a named pipe, as DARVOLT_PRINTER=F with mkfifo F: the game
// never waits longer than the printer's time-out for a reader.
TEST_F(PrinterLogTest, APipeWithoutAReaderBringsTheDialogueAndARetryReachesTheReader) {
    ScratchDirectory dir;
    const std::filesystem::path fifo = dir.path() / "F";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::string> reports;
    FilePrinter pipe{fifo, [&](std::string_view line) { reports.emplace_back(line); },
                     std::chrono::milliseconds{100}};
    PrinterLog pipeLog{pipe, p.screen, keys, clock};
    pipeLog.SwitchLog(true);
    int reader = -1;
    // O_NONBLOCK lets the read end open at once although no writer holds the pipe; a blocking open
    // would wait for one and stall the hook before it could type the retry.
    p.keyboard.onIdle = [&] {
        EXPECT_EQ(p.TextAt(8, 33, 5), "CHECK");
        // The person starts a reader, then retries.
        reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        p.keyboard.Type("r");
        return true;
    };
    pipeLog.PrintMoveRecord(board, 1, kE2E4);
    ASSERT_GE(reader, 0);
    std::string received(2 * entry.size(), '\0');
    const ssize_t got = ::read(reader, received.data(), received.size());
    ::close(reader);
    // A failed read returns -1, taken here as length 0 so that the comparison fails instead of
    // substr being handed a huge size.
    EXPECT_EQ(received.substr(0, got > 0 ? std::size_t(got) : 0), entry);
    EXPECT_TRUE(pipeLog.PrinterOn());
    EXPECT_EQ(reports.size(), 1u);
}

class BlinkTest : public ::testing::Test {
protected:
    BlinkTest() {
        for (int row = 1; row <= 8; ++row) {
            for (int file = 1; file <= 8; ++file) board.At(row, file) = piece::kEmpty;
        }
        board.At(5, 4) = -piece::kKnight;  // the move B6 to D5 made on the board
        // Each sleep is a moment the person sees, so sampling both squares there records what was
        // shown and in which order.
        p.clock.onSleep = [this](double) {
            shownOnFrom.push_back(board.At(6, 2));
            shownOnTo.push_back(board.At(5, 4));
        };
    }

    FakePlatform p;
    Board board;
    std::vector<PieceCode> shownOnFrom, shownOnTo;
};

TEST_F(BlinkTest, PieceBlinksOnBothSquaresAndEndsOnTheTarget) {
    const PieceCode moved = board.At(5, 4);
    BlinkFromSquare(p.screen, board, 1, 6, 2, moved);
    // -4 is the black knight and 1 an empty square: four flashes that end on empty, the piece
    // having left B6.
    EXPECT_EQ(shownOnFrom, (std::vector<PieceCode>{-4, 1, -4, 1, -4, 1, -4, 1}));
    ASSERT_EQ(p.speaker.tones.size(), 1u);
    EXPECT_EQ(p.speaker.tones[0].frequencyHz, 500);
    EXPECT_EQ(p.speaker.tones[0].durationTicks, 2);

    // The hook sampled this square during the first blink too. The second blink gives three
    // flashes that begin empty and end on the knight, which stays.
    shownOnTo.clear();
    BlinkToSquare(p.screen, board, 1, 5, 4, moved);
    EXPECT_EQ(shownOnTo, (std::vector<PieceCode>{1, -4, 1, -4, 1, -4}));
    EXPECT_EQ(board.At(6, 2), piece::kEmpty);
    EXPECT_EQ(board.At(5, 4), -piece::kKnight);
}

TEST_F(BlinkTest, SilentWithSoundOff) {
    p.screen.SetSoundOn(false);
    BlinkFromSquare(p.screen, board, 1, 6, 2, board.At(5, 4));
    EXPECT_TRUE(p.speaker.tones.empty());
}

}  // namespace
}  // namespace darv::testing
