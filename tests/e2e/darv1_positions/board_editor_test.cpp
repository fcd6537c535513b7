// The board editor (F4): squares typed, then a colour letter and a piece
// letter; CLR, KEYS/GRID, and leaving with R>C or R>P. Any position it sets
// up is played on soundly.

#include <gtest/gtest.h>

#include "position_session.h"

namespace darv {
namespace {

constexpr std::string_view kEditorLegend = "3-CLR 4-R>C 8-KEYS/GRID 10-R>P ";

constexpr BoardPicture kKingsAndAPawn = {
    ". . . . k . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . P . . .",  //
    ". . . . K . . .",  //
};

using BoardEditorTest = Darv1PositionTest;

TEST_F(BoardEditorTest, PutsThePiecesTheLettersNameAndLeavesForThePerson) {
    ASSERT_EQ(StartAt({.picture = kKingsAndAPawn}), WaitResult::Waiting);
    ASSERT_EQ(Press("F4"), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "ENTER    ");
    EXPECT_EQ(Panel(10), "CHANGE   ");
    EXPECT_EQ(Text(25, 1, 31), kEditorLegend);

    // B then B: a black bishop, the computer's; E empties at once; W then Q
    // a white queen, the person's. Other letters are refused.
    ASSERT_EQ(Type("d4bb"), WaitResult::Waiting);
    EXPECT_TRUE(Shows(4, 4, 'b'));
    ASSERT_EQ(Type("e2e"), WaitResult::Waiting);
    EXPECT_TRUE(Shows(2, 5, '.'));
    ASSERT_EQ(Type("h8x"), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "INVALID, ");
    ASSERT_EQ(Type("wz"), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "INVALID, ");
    ASSERT_EQ(Type("q"), WaitResult::Waiting);
    EXPECT_TRUE(Shows(8, 8, 'Q'));
    EXPECT_EQ(Panel(12), "         ");

    // F9 does nothing in the editor; KEYS/GRID swaps row 25 and back.
    ASSERT_EQ(Press("F9"), WaitResult::Waiting);
    EXPECT_EQ(Text(25, 1, 31), kEditorLegend);
    ASSERT_EQ(Press("F8"), WaitResult::Waiting);
    EXPECT_EQ(Text(25, 1, 30), " A   B   C   D  E   F   G   H ");
    ASSERT_EQ(Press("F8"), WaitResult::Waiting);
    EXPECT_EQ(Text(25, 1, 31), kEditorLegend);

    // R>P: the person moves, with the queen he was given. It checks the
    // computer's king along row 8, so the move must end that check.
    ASSERT_EQ(Press("F10"), WaitResult::Waiting);
    EXPECT_EQ(Panel(10), "MOVE     ");
    ASSERT_EQ(Type("h8h6"), WaitResult::Waiting);
    EXPECT_TRUE(Shows(6, 8, 'Q'));
    EXPECT_TRUE(Shows(8, 8, '.'));
}

TEST_F(BoardEditorTest, ColourLettersFollowThePersonsColour) {
    ASSERT_EQ(StartAt({.picture = kKingsAndAPawn, .humanColour = -1}), WaitResult::Waiting);
    ASSERT_EQ(Press("F4"), WaitResult::Waiting);
    // The person plays Black: White is the computer's colour.
    ASSERT_EQ(Type("a1wq"), WaitResult::Waiting);
    EXPECT_TRUE(Shows(1, 1, 'q'));
    ASSERT_EQ(Type("b1bn"), WaitResult::Waiting);
    EXPECT_TRUE(Shows(1, 2, 'N'));
}

TEST_F(BoardEditorTest, ComputerMovesNextInThePositionSetUp) {
    ASSERT_EQ(StartAt({.picture = kKingsAndAPawn}, "F5"), WaitResult::Waiting);
    ASSERT_EQ(Press("F4"), WaitResult::Waiting);
    // The person's queen en prise to the computer's rook.
    ASSERT_EQ(Type("a5wqa8br"), WaitResult::Waiting);
    ASSERT_EQ(Press("F4"), WaitResult::Waiting);
    EXPECT_EQ(LoggedMoves(), std::vector<std::string>{"R A8-A5"});
    EXPECT_EQ(Panel(10), "MOVE     ");
    // Escape during the computer's answer to a set-up position took nothing
    // back: there was no move of the person's.
    EXPECT_TRUE(Shows(5, 1, 'r'));
}

// Positions no game reaches: no king at all, pawns on the back rows, an
// empty board. The computer and the person go on soundly, or the game ends.
TEST_F(BoardEditorTest, AnyPositionIsPlayedOnSoundly) {
    ASSERT_EQ(StartAt({.picture = kKingsAndAPawn}, "F5"), WaitResult::Waiting);
    ASSERT_EQ(Press("F4"), WaitResult::Waiting);
    ASSERT_EQ(Type("e1ee8ea8wph1bpc8bp"), WaitResult::Waiting);
    ASSERT_EQ(Press("F4"), WaitResult::Waiting);  // R>C: the computer moves without a king
    EXPECT_EQ(Panel(10), "MOVE     ");
    ASSERT_EQ(Type("e2e4"), WaitResult::Waiting);
    EXPECT_EQ(LoggedMoves().size(), 3u) << "the computer's answer, the person's move and its reply";

    // An empty board: the computer has no move.
    ASSERT_EQ(Press("F4"), WaitResult::Waiting);
    ASSERT_EQ(Press("F3"), WaitResult::Waiting);  // CLR
    EXPECT_EQ(Panel(10), "CHANGE   ");
    for (int file = 1; file <= 8; ++file) {
        for (int row = 1; row <= 8; ++row) EXPECT_TRUE(Shows(row, file, '.'));
    }
    ASSERT_EQ(Press("F4"), WaitResult::Waiting);
    EXPECT_EQ(EndMessage(), "STALEMATE");
    EXPECT_EQ(LegendRow(), kEndKeys);
}

}  // namespace
}  // namespace darv
