// Whole games of DARV1 on the headless machine. The random numbers are seeded
// from tick 7, so the computer's replies below are always the same.

#include <gtest/gtest.h>

#include "darv1_session.h"

namespace darv {
namespace {

constexpr std::string_view kFirstLegendPage = "1-SND 2-KEY 3-SLF 4-MOD 5-PRT ";
constexpr std::string_view kSecondLegendPage = "6-XCH 7-LVL 8-NUM 9-SAV 10-INP";
constexpr std::string_view kEndKeys = "<CTRL+R>-RESTART  <CTRL+E>-END";

// Move entry waits for the from-square of the next move.
#define EXPECT_AWAITS_MOVE()               \
    do {                                   \
        EXPECT_EQ(Panel(8), "ENTER    ");  \
        EXPECT_EQ(Panel(10), "MOVE     "); \
        EXPECT_EQ(Panel(19), "INP->KBD "); \
    } while (false)

using Darv1StartTest = Darv1Test;

TEST_F(Darv1StartTest, TitleLevelAndColourQuestionsIgnoreOtherKeys) {
    EXPECT_EQ(Row(6), "Press <SPACE BAR> to start new game,    ");
    EXPECT_EQ(Text(14, 1, 14), "and PRESS <C> ");
    ASSERT_EQ(Type("x7"), WaitResult::Waiting);
    EXPECT_EQ(Text(9, 1, 3), "or,");

    ASSERT_EQ(Type(" "), WaitResult::Waiting);
    EXPECT_EQ(Text(2, 1, 19), "Enter LEVEL of play");
    EXPECT_EQ(Text(4, 1, 32), "1-(beginner) thru 4-(advanced) ?");
    // No level has been set yet, so Enter does not keep one; 5, 0 and letters do nothing.
    ASSERT_EQ(Type("\r50a"), WaitResult::Waiting);
    EXPECT_EQ(Text(2, 1, 19), "Enter LEVEL of play");

    ASSERT_EQ(Type("2"), WaitResult::Waiting);
    EXPECT_EQ(Text(2, 2, 31), "Do you want WHITE pieces? <Y/N>");
    ASSERT_EQ(Type("q1 "), WaitResult::Waiting);
    EXPECT_EQ(Text(2, 2, 31), "Do you want WHITE pieces? <Y/N>");

    ASSERT_EQ(Type("y"), WaitResult::Waiting);
    EXPECT_AWAITS_MOVE();
    EXPECT_EQ(Clock(23), "00:00");
    EXPECT_EQ(Text(25, 1, 30), kFirstLegendPage);
}

TEST_F(Darv1StartTest, KingsPawnIsAnsweredAtOnceByTheQueensKnight) {
    for (std::string_view opening : {"e2e4", "e2e3"}) {
        SCOPED_TRACE(opening);
        session_.Key("CTRL+R");
        ASSERT_EQ(session_.Wait(), WaitResult::Waiting);
        StartGame('3', 'y');
        ASSERT_EQ(Press("F5"), WaitResult::Waiting);
        EXPECT_EQ(Panel(17), "PRT=ON   ");
        const std::size_t logged = LoggedMoves().size();
        ASSERT_EQ(Type(opening), WaitResult::Waiting);
        const std::vector<std::string> moves = LoggedMoves();
        ASSERT_EQ(moves.size(), logged + 2);
        EXPECT_EQ(moves[logged], "p E2-E" + std::string(1, opening[3]));
        EXPECT_EQ(moves[logged + 1], "N B8-C6");
        EXPECT_AWAITS_MOVE();
    }
}

TEST_F(Darv1StartTest, OtherFirstMovesAreAnsweredByTheSearch) {
    StartGame('3', 'y');
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    Play("d2d4 e2e3");
    EXPECT_EQ(LoggedMoves(),
              (std::vector<std::string>{"p D2-D4", "P D7-D5", "p E2-E3", "B C8-E6"}));
}

TEST_F(Darv1StartTest, AsBlackTheComputerMovesFirstWithTheKingsOnFileFour) {
    StartGame('3', 'n');
    // The computer's move is shown with its tone before the person's entry begins.
    EXPECT_TRUE(Heard(500));
    EXPECT_AWAITS_MOVE();
    EXPECT_EQ(Clock(23), "00:00");
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    ASSERT_EQ(Type("a2a3"), WaitResult::Waiting);
    const std::vector<std::string> diagram = LastDiagram();
    ASSERT_EQ(diagram.size(), 8u);
    // The person's pieces are Black (upper case) at the bottom, seen from Black's side.
    EXPECT_EQ(diagram[7], "RNBKQBNR");
    EXPECT_EQ(diagram[0], "rnbkqbnr");
    EXPECT_EQ(diagram[5], "P-------");  // row 3
    EXPECT_EQ(LoggedMoves().front(), "P A2-A3");
}

using Darv1RulesTest = Darv1Test;

TEST_F(Darv1RulesTest, RefusedMoveIsAnnouncedAndEnteredAgain) {
    StartGame('3', 'y');
    session_.TakeNewSounds();
    ASSERT_EQ(Type("e2e5"), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "ILLEGAL  ");
    EXPECT_EQ(Panel(9), "  MOVE   ");
    EXPECT_EQ(Panel(11), "HIT ANY  ");
    EXPECT_EQ(Panel(12), "  KEY    ");
    EXPECT_EQ(session_.TakeNewSounds().size(), 1u);
    ASSERT_EQ(Type("x"), WaitResult::Waiting);
    EXPECT_AWAITS_MOVE();
    // A from-square without one of the person's pieces is refused before the to-square.
    ASSERT_EQ(Type("e7"), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "ILLEGAL  ");
    ASSERT_EQ(Type(" "), WaitResult::Waiting);
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    ASSERT_EQ(Type("e2e4"), WaitResult::Waiting);
    EXPECT_EQ(LoggedMoves().size(), 2u);
}

TEST_F(Darv1RulesTest, ComputersCheckIsAnnouncedAndStays) {
    StartGame('1', 'y');
    Play("e2e4 e1e2");
    EXPECT_EQ(Text(1, 33, 5), "CHECK");
    EXPECT_AWAITS_MOVE();
    // The next accepted move blanks it.
    ASSERT_EQ(Type("e2e3"), WaitResult::Waiting);
    EXPECT_NE(Text(1, 33, 5), "CHECK");
}

TEST_F(Darv1RulesTest, PersonMatesBeforeTheComputerSearches) {
    StartGame('1', 'y');
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    Play("e2e4 d1h5 f1c4 h5f7");
    EXPECT_EQ(Text(12, 11, 9), "   MATE  ");
    EXPECT_EQ(Text(25, 1, 30), kEndKeys);
    // The computer made no move after the mate.
    EXPECT_EQ(LoggedMoves().back(), "q H5-F7");
    // Only Ctrl+R and Ctrl+E leave the end screen.
    ASSERT_EQ(Type("y \r"), WaitResult::Waiting);
    ASSERT_EQ(Press("ESC"), WaitResult::Waiting);
    EXPECT_EQ(Text(12, 11, 9), "   MATE  ");
    EXPECT_EQ(Press("CTRL+E"), WaitResult::Ended);
    EXPECT_EQ(session_.ExitStatus(), 0);
    EXPECT_EQ(Row(12), std::string(40, ' '));
}

TEST_F(Darv1RulesTest, ComputersMateIsShownThenEndsTheGame) {
    StartGame('3', 'y');
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    Play("f2f3 a2a3 c2c4");
    session_.TakeNewSounds();
    ASSERT_EQ(Type("g2g4"), WaitResult::Waiting);
    // The queen's move to H4 is shown with its tone; the game ends before its record.
    EXPECT_TRUE(Heard(500));
    EXPECT_EQ(LoggedMoves().back(), "p G2-G4");
    EXPECT_EQ(Text(12, 11, 9), "   MATE  ");
    EXPECT_EQ(Text(25, 1, 30), kEndKeys);
    ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    EXPECT_EQ(Row(6), "Press <SPACE BAR> to start new game,    ");
}

TEST_F(Darv1RulesTest, ShuttlesOfBothSidesDrawWithTheRisingSweeps) {
    StartGame('2', 'y');
    Play("g1f3 f3g1 g1f3 f3g1 g1f3");
    EXPECT_FALSE(Heard(3000));
    ASSERT_EQ(Type("f3g1"), WaitResult::Waiting);
    EXPECT_EQ(Text(12, 11, 9), "   DRAW  ");
    EXPECT_TRUE(Heard(100));
    EXPECT_TRUE(Heard(3000));
    EXPECT_EQ(Text(25, 1, 30), kEndKeys);
}

TEST_F(Darv1RulesTest, WithSoundOffTheDrawEndsSilently) {
    StartGame('2', 'y');
    ASSERT_EQ(Press("F1"), WaitResult::Waiting);
    session_.TakeNewSounds();
    Play("g1f3 f3g1 g1f3 f3g1 g1f3 f3g1");
    EXPECT_EQ(Text(12, 11, 9), "   DRAW  ");
    EXPECT_TRUE(session_.TakeNewSounds().empty());
}

using Darv1CommandsTest = Darv1Test;

TEST_F(Darv1CommandsTest, LevelDialogueKeepsTheLevelWithEnter) {
    StartGame('2', 'y');
    ASSERT_EQ(Press("F7"), WaitResult::Waiting);
    EXPECT_EQ(Text(25, 1, 37), "DIFFICULTY LEVEL IS 2 , PRESS <ENTER>");
    ASSERT_EQ(Type("3"), WaitResult::Waiting);
    ASSERT_EQ(Type("\r"), WaitResult::Waiting);
    EXPECT_EQ(Text(25, 1, 38), "ENTER 1-4 TO CHANGE ELSE <ENTER>      ");
    ASSERT_EQ(Type("9\r"), WaitResult::Waiting);
    EXPECT_EQ(Text(25, 1, 30), kFirstLegendPage);
    EXPECT_AWAITS_MOVE();

    ASSERT_EQ(Press("F7"), WaitResult::Waiting);
    EXPECT_EQ(Text(25, 1, 23), "DIFFICULTY LEVEL IS 2 ,");
    ASSERT_EQ(Type("\r4"), WaitResult::Waiting);
    ASSERT_EQ(Press("F7"), WaitResult::Waiting);
    EXPECT_EQ(Text(25, 1, 23), "DIFFICULTY LEVEL IS 4 ,");
}

TEST_F(Darv1CommandsTest, SwitchesShowTheirStateAndKeepTheTypedSquare) {
    StartGame('2', 'y');
    ASSERT_EQ(Type("e"), WaitResult::Waiting);
    ASSERT_EQ(Press("F1"), WaitResult::Waiting);
    EXPECT_EQ(Panel(17), "SND=OFF  ");
    ASSERT_EQ(Press("F2"), WaitResult::Waiting);
    EXPECT_EQ(Text(25, 1, 30), kSecondLegendPage);
    ASSERT_EQ(Press("F8"), WaitResult::Waiting);
    EXPECT_EQ(Text(25, 1, 30), " A   B   C   D  E   F   G   H ");
    EXPECT_EQ(Text(1, 30, 1), "8");
    ASSERT_EQ(Press("F8"), WaitResult::Waiting);
    EXPECT_EQ(Text(25, 1, 30), kSecondLegendPage);
    EXPECT_EQ(Text(12, 32, 1), "E");
    session_.TakeNewSounds();
    ASSERT_EQ(Type("2e5"), WaitResult::Waiting);
    // Sound off: the refusal is silent.
    EXPECT_EQ(Panel(8), "ILLEGAL  ");
    EXPECT_TRUE(session_.TakeNewSounds().empty());
}

TEST_F(Darv1CommandsTest, ExchangeAtTheFirstMoveCancelsTheOpeningReply) {
    StartGame('3', 'y');
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    ASSERT_EQ(Press("F6"), WaitResult::Waiting);
    EXPECT_AWAITS_MOVE();
    // The computer has moved the person's former pieces, White (lower case).
    std::vector<std::string> moves = LoggedMoves();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(moves[0][0]))) << moves[0];
    // The person, now Black at the bottom, moves the pawn on file 5 two rows: no fixed reply.
    ASSERT_EQ(Type("e2e4"), WaitResult::Waiting);
    moves = LoggedMoves();
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[1], "P E2-E4");
    EXPECT_NE(moves[2], "n B8-C6");
}

TEST_F(Darv1CommandsTest, EscapeDuringTheSearchTakesThePersonsMoveBack) {
    StartGame('3', 'y');
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    session_.Type("d2d4");
    session_.Key("ESC");
    ASSERT_EQ(session_.Wait(), WaitResult::Waiting);
    EXPECT_AWAITS_MOVE();
    // Only the person's move was logged: the computer made none.
    EXPECT_EQ(LoggedMoves(), std::vector<std::string>{"p D2-D4"});
    ASSERT_EQ(Type("e2e3"), WaitResult::Waiting);
    const std::vector<std::string> diagram = LastDiagram();
    ASSERT_EQ(diagram.size(), 8u);
    EXPECT_EQ(diagram[4], "--------");  // row 4: the pawn has gone back
    EXPECT_EQ(diagram[6], "pppp-ppp");  // row 2: the pawn of file 4 is back
    EXPECT_EQ(diagram[5], "----p---");
}

TEST_F(Darv1CommandsTest, SelfPlayRunsUntilF3AndThenThePersonMoves) {
    StartGame('1', 'y');
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    // Left alone, this game would end in a draw by shuttles after some forty seconds.
    session_.Key("F3");
    ASSERT_EQ(session_.Wait(10), WaitResult::Running);
    EXPECT_EQ(Text(25, 1, 30), "1-SND  3-SLF(OFF)  5-PRT      ");
    // Escape and other keys are swallowed while the computer plays itself.
    session_.Key("ESC");
    session_.Type("e2e4");
    ASSERT_EQ(session_.Wait(5), WaitResult::Running);
    ASSERT_EQ(Press("F3"), WaitResult::Waiting);
    EXPECT_AWAITS_MOVE();
    EXPECT_EQ(Text(25, 1, 30), kFirstLegendPage);
    const std::vector<std::string> moves = LoggedMoves();
    ASSERT_GE(moves.size(), 6u);
    // The engine played the person's side first and then both sides in turn.
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(moves[0][0]))) << moves[0];
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(moves[1][0]))) << moves[1];
}

TEST_F(Darv1CommandsTest, SearchBegunInSelfPlayMakesItsMoveWhenEscapeFollowsF3) {
    StartGame('3', 'y');
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    // F3 starts self-play, the first search (the person's side, on the turned
    // board) reads the second F3 and then Escape: self-play is off, but the
    // search goes on and its move is made on the board as shown.
    session_.Key("F3");
    session_.Key("F3");
    session_.Key("ESC");
    ASSERT_EQ(session_.Wait(), WaitResult::Waiting);
    EXPECT_AWAITS_MOVE();
    std::vector<std::string> moves = LoggedMoves();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(moves[0][0]))) << moves[0];
    // The person's side moves again, on the board as shown: kings on file 5.
    ASSERT_EQ(Type("h2h3"), WaitResult::Waiting);
    moves = LoggedMoves();
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves[1], "p H2-H3");
    const std::vector<std::string> diagram = LastDiagram();
    ASSERT_EQ(diagram.size(), 8u);
    EXPECT_EQ(diagram[7][4], 'k');
    EXPECT_EQ(diagram[0][4], 'K');
}

// Closing the window ends the program wherever it waits, as Ctrl+E does:
// at the title, in a question, in move entry, in a command's dialogue, in a
// refusal and at the end of a game.
struct CloseCase {
    const char* name;
    std::vector<std::string> keys;  // one character each, or a key name
    friend void PrintTo(const CloseCase& test, std::ostream* out) { *out << test.name; }
};

class Darv1CloseTest : public Darv1Test, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(Darv1CloseTest, EndsTheProgramWithTheScreenCleared) {
    for (const std::string& key : GetParam().keys) {
        if (key.size() == 1) {
            session_.Type(key);
        } else {
            session_.Key(key);
        }
        ASSERT_EQ(session_.Wait(), WaitResult::Waiting) << key;
    }
    session_.CloseWindow();
    ASSERT_EQ(session_.Wait(), WaitResult::Ended);
    EXPECT_EQ(session_.ExitStatus(), 0);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(Row(row), std::string(40, ' ')) << row;
}

INSTANTIATE_TEST_SUITE_P(
    Waits, Darv1CloseTest,
    ::testing::Values(CloseCase{"Title", {}}, CloseCase{"LevelQuestion", {" "}},
                      CloseCase{"MoveEntry", {" ", "1", "y", "e", "2"}},
                      CloseCase{"LevelDialogue", {" ", "1", "y", "F7"}},
                      CloseCase{"Refusal", {" ", "1", "y", "e", "2", "e", "5"}},
                      CloseCase{"EndOfGame",
                                {" ", "1", "y", "e", "2", "e", "4", "d", "1", "h", "5", "f", "1",
                                 "c", "4", "h", "5", "f", "7"}}),
    [](const ::testing::TestParamInfo<CloseCase>& param) { return param.param.name; });

TEST_F(Darv1CommandsTest, RestartKeepsNothingOfThePreviousGame) {
    StartGame('2', 'y');
    ASSERT_EQ(Press("F1"), WaitResult::Waiting);
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    ASSERT_EQ(Type("e2e4"), WaitResult::Waiting);
    const std::string printed = session_.PrinterBytes();
    ASSERT_FALSE(printed.empty());
    // Ctrl+R in the middle of a typed move.
    ASSERT_EQ(Type("d"), WaitResult::Waiting);
    ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    EXPECT_EQ(Row(6), "Press <SPACE BAR> to start new game,    ");
    ASSERT_EQ(Type(" "), WaitResult::Waiting);
    // The level is gone: Enter cannot keep it.
    ASSERT_EQ(Type("\r"), WaitResult::Waiting);
    EXPECT_EQ(Text(2, 1, 19), "Enter LEVEL of play");
    ASSERT_EQ(Type("1y"), WaitResult::Waiting);
    EXPECT_EQ(Text(25, 1, 30), kFirstLegendPage);
    session_.TakeNewSounds();
    ASSERT_EQ(Type("e2e5"), WaitResult::Waiting);
    EXPECT_FALSE(session_.TakeNewSounds().empty()) << "sound is on again";
    ASSERT_EQ(Type(" "), WaitResult::Waiting);
    ASSERT_EQ(Type("e2e4"), WaitResult::Waiting);
    EXPECT_EQ(session_.PrinterBytes(), printed) << "the printer log is off again";
}

}  // namespace
}  // namespace darv
