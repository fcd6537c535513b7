// DARV2 played with the pointer: both players enter their moves by clicks,
// and the board editor takes the square to change from a click. The typed
// game runs in the fixture's session, the clicked one beside it.

#include <gtest/gtest.h>

#include "common/square_pixels.h"
#include "darv2_session.h"
#include "platform/pointer.h"

namespace darv {
namespace {

class Darv2PointerTest : public Darv2Test {
protected:
    void SetUp() override {
        Darv2Test::SetUp();
        ASSERT_TRUE(clicked_.Start("DARV2"));
        ASSERT_EQ(clicked_.Wait(), WaitResult::Waiting);
    }

    WaitResult Click(Point pixel) {
        clicked_.Click(pixel);
        return clicked_.Wait();
    }
    WaitResult ClickCell(int row, int column) { return Click(CellCentre(row, column)); }
    WaitResult ClickSquare(std::string_view name) { return Click(testing::SquareCentre(name)); }

    void ExpectSameGame() const {
        EXPECT_EQ(clicked_.Screen(), session_.Screen());
        EXPECT_EQ(clicked_.Sounds(), session_.Sounds());
        EXPECT_EQ(clicked_.PrinterBytes(), session_.PrinterBytes());
    }

    HeadlessSession clicked_{HeadlessOptions{}, AllPrograms()};
};

TEST_F(Darv2PointerTest, BothPlayersMoveByTwoClicksAsByTyping) {
    StartGame();
    ASSERT_EQ(ClickCell(6, 10), WaitResult::Waiting);  // <SPACE BAR>
    ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    ASSERT_EQ(ClickCell(25, 21), WaitResult::Waiting);  // "5-PRT"
    ExpectSameGame();

    Play("e2e4 e7e5 g1f3");
    for (std::string_view square : {"E2", "E4", "E7", "E5", "G1", "F3"}) {
        ASSERT_EQ(ClickSquare(square), WaitResult::Waiting) << square;
    }
    ExpectSameGame();
    EXPECT_EQ(LoggedMoves(), (std::vector<std::string>{"p E2-E4", "P E7-E5", "n G1-F3"}));
}

TEST_F(Darv2PointerTest, TheEditorTakesTheSquareToChangeFromAClick) {
    StartGame();
    clicked_.Type(" ");
    ASSERT_EQ(clicked_.Wait(), WaitResult::Waiting);

    ASSERT_EQ(Press("F4"), WaitResult::Waiting);
    ASSERT_EQ(ClickCell(25, 15), WaitResult::Waiting);  // "4-MOD"
    EXPECT_EQ(clicked_.Text(10, 32, 6), "CHANGE");
    ASSERT_EQ(Type("d1"), WaitResult::Waiting);
    ASSERT_EQ(ClickSquare("D1"), WaitResult::Waiting);
    ExpectSameGame();
    // The board gives no colour or piece letter: the square stays chosen.
    ASSERT_EQ(ClickSquare("E1"), WaitResult::Waiting);
    ExpectSameGame();
    // Emptied by its letter, then the next square by a click.
    ASSERT_EQ(Type("e"), WaitResult::Waiting);
    clicked_.Type("e");
    ASSERT_EQ(clicked_.Wait(), WaitResult::Waiting);
    ASSERT_EQ(Type("a1"), WaitResult::Waiting);
    ASSERT_EQ(ClickSquare("A1"), WaitResult::Waiting);
    ExpectSameGame();
}

TEST_F(Darv2PointerTest, APawnIsPromotedByClicksOnTheSquaresAndThePiece) {
    const Picture position{
        "k . . . . . . .",  //
        ". . . . P . . .",  //
        ". . . . . . . .",  //
        ". . . . . . . .",  //
        ". . . . . . . .",  //
        ". . . . . . . .",  //
        ". . . . . . . .",  //
        ". . . . . . . K",  //
    };
    StartAt(position);
    ASSERT_EQ(Type("e7e8"), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "PROMOTE  ");
    ASSERT_EQ(Type("n"), WaitResult::Waiting);

    // The same position typed into the editor of the clicked game.
    clicked_.Type(" ");
    clicked_.Key("F4");
    clicked_.Key("F3");
    clicked_.Type("a8bke7wph1wk");
    clicked_.Key("F10");
    ASSERT_EQ(clicked_.Wait(), WaitResult::Waiting);
    ASSERT_EQ(ClickSquare("E7"), WaitResult::Waiting);
    ASSERT_EQ(ClickSquare("E8"), WaitResult::Waiting);
    // The board gives no piece; the N of "N,B,R" does.
    ASSERT_EQ(ClickSquare("A1"), WaitResult::Waiting);
    EXPECT_EQ(clicked_.Text(8, 32, 7), "PROMOTE");
    ASSERT_EQ(ClickCell(14, 33), WaitResult::Waiting);
    ExpectSameGame();
}

}  // namespace
}  // namespace darv
