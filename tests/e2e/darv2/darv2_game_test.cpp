// Whole games of DARV2 on the headless machine: two players taking turns at
// one keyboard, from the opening screen on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "darv2_session.h"
#include "platform/memory.h"

namespace darv {
namespace {

constexpr std::string_view kFirstPage = "1-SND 2-KEY 4-MOD 5-PRT 8-NUM ";
constexpr std::string_view kSecondPage = "9-SAV 10-INP                  ";
constexpr std::string_view kEndKeys = "<CTRL+R>-RESTART  <CTRL+E>-END";

using Darv2StartTest = Darv2Test;

TEST_F(Darv2StartTest, NewGameHasNoQuestionsAndWhiteMovesFirst) {
    EXPECT_EQ(Text(6, 1, 36), "Press <SPACE BAR> to start new game,");
    StartGame();
    EXPECT_EQ(Panel(8), "ENTER    ");
    EXPECT_EQ(Panel(10), "MOVE     ");
    EXPECT_EQ(Text(23, 34, 5), "00:00");
    EXPECT_EQ(Text(25, 1, 30), kFirstPage);
    ASSERT_EQ(Press("F2"), WaitResult::Waiting);
    EXPECT_EQ(Text(25, 1, 30), kSecondPage);
    // F3, F6 and F7 do nothing outside the editor.
    const std::vector<std::string> before = session_.Screen();
    for (const char* key : {"F3", "F6", "F7"}) {
        ASSERT_EQ(Press(key), WaitResult::Waiting);
        EXPECT_EQ(session_.Screen(), before) << key;
    }
    // A Black piece cannot move first.
    ASSERT_EQ(Type("e7"), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "ILLEGAL  ");
}

using Darv2GameTest = Darv2Test;

TEST_F(Darv2GameTest, BothSidesMoveInTurnWithTheirClocksAndRefusals) {
    StartGame();
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    Play("e2e4");
    EXPECT_EQ(Text(22, 34, 5), "00:00") << "Black's clock runs on row 22";
    // White cannot move twice.
    ASSERT_EQ(Type("d2"), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "ILLEGAL  ");
    ASSERT_EQ(Type(" "), WaitResult::Waiting);
    Play("f7f6 d1h5");
    // Black is in check: a move that leaves it is refused with the hint.
    EXPECT_EQ(Text(1, 33, 5), "CHECK");
    ASSERT_EQ(Type("a7a6"), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "ILLEGAL  ");
    EXPECT_EQ(Text(14, 32, 6), "K -> C");
    ASSERT_EQ(Type(" "), WaitResult::Waiting);
    Play("g7g6");
    EXPECT_EQ(Text(1, 32, 9), "         ");
    Play("h5g6");
    EXPECT_EQ(LoggedMoves(),
              (std::vector<std::string>{"p E2-E4", "P F7-F6", "q D1-H5", "P G7-G6", "q H5-G6"}));
    const std::vector<std::string> diagram = LastDiagram();
    ASSERT_EQ(diagram.size(), 8u);
    EXPECT_EQ(diagram[0], "RNBQKBNR");
    EXPECT_EQ(diagram[2], "-----Pq-");
}

// Six moves of a game as the printer gets them: White's pieces in lower
// case, a diagram after every move and a form feed after the fifth.
TEST_F(Darv2GameTest, PrinterLogOfAShortGameIsByteForByteAsPrinted) {
    StartGame();
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    Play("e2e4 e7e5 g1f3 b8c6 f1c4 g8f6");
    std::ifstream fixture(DARV_FIXTURES_DIR "/printer/darv2_six_moves.txt", std::ios::binary);
    ASSERT_TRUE(fixture);
    std::stringstream expected;
    expected << fixture.rdbuf();
    EXPECT_EQ(session_.PrinterBytes(), expected.str());
}

TEST_F(Darv2GameTest, MateEndsTheGameWithTheTwoPartTune) {
    StartGame();
    Play("f2f3 e7e5 g2g4");
    session_.TakeNewSounds();
    Play("d8h4");
    EXPECT_EQ(EndMessage(), "  MATE   ");
    EXPECT_EQ(Text(25, 1, 30), kEndKeys);
    // The two music strings, one after the other: 21 notes in all.
    EXPECT_EQ(session_.TakeNewSounds().size(), 21u);
    // Only Ctrl+R and Ctrl+E leave; Ctrl+R writes the hand-off values back.
    session_.Memory().Poke(address::kHandoffBlock, 7);
    session_.Memory().Poke(address::kHandoffBlock + 1, 9);
    ASSERT_EQ(Type("x"), WaitResult::Waiting);
    EXPECT_EQ(EndMessage(), "  MATE   ");
    ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    EXPECT_EQ(Text(6, 1, 36), "Press <SPACE BAR> to start new game,");
    EXPECT_EQ(session_.Memory().Peek(address::kHandoffBlock), 1);
    EXPECT_EQ(session_.Memory().Peek(address::kHandoffBlock + 1), 45);
}

TEST_F(Darv2GameTest, RepeatedMovesOfBothSidesDrawTheGame) {
    StartGame();
    Play("g1f3 g8f6 f3g1 f6g8 g1f3");
    EXPECT_EQ(Panel(10), "MOVE     ") << "White's shuttle alone is no draw";
    Play("g8f6");
    EXPECT_EQ(EndMessage(), "  DRAW   ");
}

TEST_F(Darv2GameTest, EscapeTakesTheLastMoveBackOnlyBeforeTheNextFirstKey) {
    StartGame();
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    Play("e2e4");
    ASSERT_EQ(Press("ESC"), WaitResult::Waiting);
    EXPECT_EQ(Text(23, 34, 5), "00:00");
    // White moves again: the pawn is back on e2 and may step one square.
    Play("e2e3");
    // Black's first key ends the chance: Escape now only starts the entry again.
    ASSERT_EQ(Type("e"), WaitResult::Waiting);
    ASSERT_EQ(Press("ESC"), WaitResult::Waiting);
    Play("e7e5");
    EXPECT_EQ(LoggedMoves(), (std::vector<std::string>{"p E2-E4", "p E2-E3", "P E7-E5"}));
    // Only one move can be taken back.
    ASSERT_EQ(Press("ESC"), WaitResult::Waiting);
    ASSERT_EQ(Press("ESC"), WaitResult::Waiting);
    Play("e7e6 d2d4");
    EXPECT_EQ(LoggedMoves().back(), "p D2-D4");
}

TEST_F(Darv2GameTest, SavedGameContinuesWithTheSideToMoveInEitherProgram) {
    StartGame();
    Play("e2e4");
    ASSERT_EQ(Press("F9"), WaitResult::Waiting);
    ASSERT_EQ(Type(" "), WaitResult::Waiting);
    ASSERT_EQ(Type("k"), WaitResult::Waiting);
    EXPECT_EQ(Text(2, 1, 33), "<C> - Continue game or <Q> - Quit");
    ASSERT_EQ(Type("c"), WaitResult::Waiting);
    EXPECT_EQ(Text(22, 34, 5), "00:00") << "Black still to move";

    // A fresh start continues it with Black to move.
    ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    ASSERT_EQ(Type("ck"), WaitResult::Waiting);
    ASSERT_EQ(Type("e2"), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "ILLEGAL  ") << "White has moved";
    ASSERT_EQ(Type(" "), WaitResult::Waiting);
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    Play("e7e5");
    EXPECT_EQ(LoggedMoves(), std::vector<std::string>{"P E7-E5"});

    // The one-player program continues the same file at level 4, the
    // person as White to move.
    HeadlessOptions options;
    options.diskDir = session_.DiskDir();
    HeadlessSession darv1(options, AllPrograms());
    ASSERT_TRUE(darv1.Start("DARV1"));
    ASSERT_EQ(darv1.Wait(), WaitResult::Waiting);
    darv1.Type("ck");
    ASSERT_EQ(darv1.Wait(), WaitResult::Waiting);
    EXPECT_EQ(darv1.Text(10, 32, 9), "MOVE     ");
    darv1.Key("F7");
    ASSERT_EQ(darv1.Wait(), WaitResult::Waiting);
    EXPECT_EQ(darv1.Text(25, 1, 22), "DIFFICULTY LEVEL IS 4 ");
}

TEST_F(Darv2GameTest, OnePlayerGameOfThePersonAsBlackContinuesWithTheBottomSideToMove) {
    HeadlessOptions options;
    options.diskDir = session_.DiskDir();
    HeadlessSession darv1(options, AllPrograms());
    ASSERT_TRUE(darv1.Start("DARV1"));
    for (std::string_view keys : {" ", "3", "n"}) {
        darv1.Type(keys);
        ASSERT_EQ(darv1.Wait(), WaitResult::Waiting);
    }
    darv1.Key("F9");
    ASSERT_EQ(darv1.Wait(), WaitResult::Waiting);
    darv1.Type(" ");
    ASSERT_EQ(darv1.Wait(), WaitResult::Waiting);
    darv1.Type("b");
    ASSERT_EQ(darv1.Wait(), WaitResult::Waiting);
    darv1.Type("q");
    ASSERT_EQ(darv1.Wait(), WaitResult::Ended);

    ASSERT_EQ(Type("cb"), WaitResult::Waiting);
    // The person's pieces are at the bottom, drawn black: the side at the
    // bottom moves, its king on file 4.
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    Play("d2d4");
    EXPECT_EQ(LoggedMoves(), std::vector<std::string>{"P D2-D4"});
}

}  // namespace
}  // namespace darv
