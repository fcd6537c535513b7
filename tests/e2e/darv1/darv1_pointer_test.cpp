// DARV1 played with the pointer: a click gives the keys that the screen shows
// under it, so a game entered by clicks runs exactly as the same game typed.
// The typed game runs in the fixture's session, the clicked one beside it.

#include <gtest/gtest.h>

#include "common/square_pixels.h"
#include "darv1_session.h"
#include "platform/pointer.h"

namespace darv {
namespace {

constexpr std::string_view kSelfPlayLegend = "1-SND  3-SLF(OFF)  5-PRT      ";

class Darv1PointerTest : public Darv1Test {
protected:
    Darv1PointerTest() : clicked_(Options(), AllPrograms()) {}

    void SetUp() override {
        Darv1Test::SetUp();
        ASSERT_TRUE(clicked_.Start("DARV1"));
        ASSERT_EQ(clicked_.Wait(), WaitResult::Waiting);
    }

    WaitResult Click(Point pixel, double limitSeconds = HeadlessSession::kDefaultWaitLimitSeconds) {
        clicked_.Click(pixel);
        return clicked_.Wait(limitSeconds);
    }
    WaitResult ClickCell(int row, int column,
                         double limitSeconds = HeadlessSession::kDefaultWaitLimitSeconds) {
        return Click(CellCentre(row, column), limitSeconds);
    }
    WaitResult ClickSquare(std::string_view name) { return Click(testing::SquareCentre(name)); }

    // The two games show, sound and print the same.
    void ExpectSameGame() const {
        EXPECT_EQ(clicked_.Screen(), session_.Screen());
        EXPECT_EQ(clicked_.Sounds(), session_.Sounds());
        EXPECT_EQ(clicked_.PrinterBytes(), session_.PrinterBytes());
    }
    std::string ClickedText(int row, int column, int count) const {
        return clicked_.Text(row, column, count);
    }

    HeadlessSession clicked_;
};

TEST_F(Darv1PointerTest, TheTitleTheLevelAndTheColourAreChosenByClicks) {
    // Anywhere on the title: the space bar it asks for.
    ASSERT_EQ(Click({160, 60}), WaitResult::Waiting);
    EXPECT_EQ(ClickedText(2, 1, 19), "Enter LEVEL of play");
    // Off the labels the question wants a digit that it does not show.
    ASSERT_EQ(ClickCell(4, 15), WaitResult::Waiting);
    EXPECT_EQ(ClickedText(2, 1, 19), "Enter LEVEL of play");
    ASSERT_EQ(ClickCell(4, 3), WaitResult::Waiting);  // "1-(beginner)"
    EXPECT_EQ(ClickedText(2, 2, 31), "Do you want WHITE pieces? <Y/N>");
    ASSERT_EQ(ClickCell(2, 29), WaitResult::Waiting);  // the Y of <Y/N>

    StartGame('1', 'y');
    ExpectSameGame();
}

TEST_F(Darv1PointerTest, TwoClicksEnterAMoveAsTypingItDoes) {
    StartGame('1', 'y');
    ASSERT_TRUE(clicked_.Key("SPACE"));
    clicked_.Type("1y");
    ASSERT_EQ(clicked_.Wait(), WaitResult::Waiting);

    // The printer log on, by F5 and by its label.
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    ASSERT_EQ(ClickCell(25, 26), WaitResult::Waiting);  // "5-PRT"
    ExpectSameGame();

    // The from-square alone: the panel shows it and asks for the to-square.
    ASSERT_EQ(Type("e2"), WaitResult::Waiting);
    ASSERT_EQ(ClickSquare("E2"), WaitResult::Waiting);
    ExpectSameGame();
    // The to-square: the move is made, logged and answered.
    ASSERT_EQ(Type("e4"), WaitResult::Waiting);
    ASSERT_EQ(ClickSquare("E4"), WaitResult::Waiting);
    ExpectSameGame();
    EXPECT_EQ(LoggedMoves(), (std::vector<std::string>{"p E2-E4", "N B8-C6"}));

    // A move that the search answers.
    Play("d2d4");
    ASSERT_EQ(ClickSquare("D2"), WaitResult::Waiting);
    ASSERT_EQ(ClickSquare("D4"), WaitResult::Waiting);
    ExpectSameGame();
    EXPECT_EQ(LoggedMoves().size(), 4u);
}

TEST_F(Darv1PointerTest, AClickedSquareIsRefusedAsTheTypedOneIs) {
    StartGame('1', 'y');
    clicked_.Type(" 1y");
    ASSERT_EQ(clicked_.Wait(), WaitResult::Waiting);

    // An empty from-square: the illegal-move announcement and its tone.
    ASSERT_EQ(Type("e4"), WaitResult::Waiting);
    ASSERT_EQ(ClickSquare("E4"), WaitResult::Waiting);
    EXPECT_EQ(ClickedText(8, 32, 7), "ILLEGAL");
    ExpectSameGame();
    // HIT ANY KEY: a click anywhere is that key.
    ASSERT_EQ(Type(" "), WaitResult::Waiting);
    ASSERT_EQ(ClickSquare("A8"), WaitResult::Waiting);
    EXPECT_EQ(ClickedText(8, 32, 5), "ENTER");
    ExpectSameGame();

    // A move the rules refuse.
    ASSERT_EQ(Type("e2e5"), WaitResult::Waiting);
    ASSERT_EQ(ClickSquare("E2"), WaitResult::Waiting);
    ASSERT_EQ(ClickSquare("E5"), WaitResult::Waiting);
    EXPECT_EQ(ClickedText(8, 32, 7), "ILLEGAL");
    ExpectSameGame();
}

TEST_F(Darv1PointerTest, AClickOnThreeSlfStartsSelfPlayAndOnItsLabelStopsIt) {
    StartGame('1', 'y');
    clicked_.Type(" 1y");
    ASSERT_EQ(clicked_.Wait(), WaitResult::Waiting);

    // "3-SLF": the computer plays itself and keeps going.
    ASSERT_EQ(ClickCell(25, 14, 30), WaitResult::Running);
    EXPECT_EQ(ClickedText(25, 1, 30), kSelfPlayLegend);
    session_.Key("F3");
    ASSERT_EQ(session_.Wait(30), WaitResult::Running);
    ExpectSameGame();

    // "3-SLF(OFF)": the move in progress is made, then the person moves.
    ASSERT_EQ(ClickCell(25, 12), WaitResult::Waiting);
    EXPECT_EQ(ClickedText(8, 32, 5), "ENTER");
    ASSERT_EQ(Press("F3"), WaitResult::Waiting);
    ExpectSameGame();
}

TEST_F(Darv1PointerTest, WithoutSavedGamesAClickOnCThenAnywhereStartsANewGame) {
    // "<C>" on the title; the diskette holds no game, so the screen asks
    // for Enter, which a click anywhere gives, and a new game begins.
    ASSERT_EQ(ClickCell(14, 12), WaitResult::Waiting);
    EXPECT_EQ(ClickedText(1, 1, 14), "NO GAMES FOUND");
    ASSERT_EQ(ClickCell(10, 10), WaitResult::Waiting);
    EXPECT_EQ(ClickedText(2, 1, 19), "Enter LEVEL of play");
}

TEST_F(Darv1PointerTest, AGameIsSavedAndContinuedByClicks) {
    StartGame('1', 'y');
    Play("e2e4");
    ASSERT_EQ(Press("F2"), WaitResult::Waiting);
    ASSERT_EQ(Press("F9"), WaitResult::Waiting);
    ASSERT_EQ(Type(" a"), WaitResult::Waiting);
    ASSERT_EQ(Type("c"), WaitResult::Waiting);

    clicked_.Type(" 1ye2e4");
    ASSERT_EQ(clicked_.Wait(), WaitResult::Waiting);
    ASSERT_EQ(ClickCell(25, 9), WaitResult::Waiting);   // "2-KEY"
    ASSERT_EQ(ClickCell(25, 20), WaitResult::Waiting);  // "9-SAV"
    EXPECT_EQ(ClickedText(3, 1, 24), "Press any key when ready");
    ASSERT_EQ(ClickCell(10, 10), WaitResult::Waiting);
    ASSERT_EQ(ClickCell(12, 13), WaitResult::Waiting);  // "<A>"
    EXPECT_EQ(ClickedText(2, 1, 33), "<C> - Continue game or <Q> - Quit");
    ASSERT_EQ(ClickCell(2, 2), WaitResult::Waiting);
    ExpectSameGame();

    // From the title again: <C>, then the letter of the listed game.
    ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    ASSERT_EQ(Type("ca"), WaitResult::Waiting);
    ASSERT_TRUE(clicked_.Key("CTRL+R"));
    ASSERT_EQ(clicked_.Wait(), WaitResult::Waiting);
    ASSERT_EQ(ClickCell(14, 12), WaitResult::Waiting);
    EXPECT_EQ(ClickedText(3, 3, 1), "A");
    ASSERT_EQ(ClickCell(3, 3), WaitResult::Waiting);
    ExpectSameGame();
    EXPECT_EQ(ClickedText(8, 32, 5), "ENTER");
}

}  // namespace
}  // namespace darv
