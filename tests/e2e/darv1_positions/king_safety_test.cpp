// No key sequence takes a king: an exchange of sides leaves nothing for
// Escape to take back, and a side that moved twice in a row (self-play
// stopped during a search for the person's side) leaves the person a move
// that must end its check.

#include <gtest/gtest.h>

#include <algorithm>

#include "position_session.h"

namespace darv {
namespace {

bool BothKingsOn(const std::vector<std::string>& diagram) {
    auto has = [&](char letter) {
        return std::any_of(diagram.begin(), diagram.end(), [&](const std::string& row) {
            return row.find(letter) != std::string::npos;
        });
    };
    return has('K') && has('k');
}

// The computer's rook on E8 checks the person's king on E1.
constexpr BoardPicture kPersonInCheck = {
    "k . . . r . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . P",  //
    ". . . . K . . .",  //
};

using KingSafetyTest = Darv1PositionTest;

TEST_F(KingSafetyTest, EscapeAfterAnExchangeOfSidesTakesNothingBack) {
    // F6 hands the checked king to the computer; Escape during its search
    // finds nothing to take back, so the computer answers the check.
    ASSERT_EQ(StartAt({.picture = kPersonInCheck}, "F5 F6 ESC"), WaitResult::Waiting);
    ASSERT_EQ(LoggedMoves().size(), 1u);
    EXPECT_TRUE(BothKingsOn(LastDiagram()));
    EXPECT_EQ(Panel(10), "MOVE     ");

    // The next exchange lets the computer move the other side, which can no
    // longer take a king.
    ASSERT_EQ(Press("F6"), WaitResult::Waiting);
    ASSERT_EQ(LoggedMoves().size(), 2u);
    EXPECT_TRUE(BothKingsOn(LastDiagram()));
    EXPECT_EQ(Panel(10), "MOVE     ");
}

// The person's rook on A1 can take the computer's queen on A5 with check.
constexpr BoardPicture kQueenToTakeWithCheck = {
    "k . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "q . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "R . . . . . . K",  //
};

TEST_F(KingSafetyTest, SecondMoveInARowMustEndTheCheckTheFirstGave) {
    // F3 starts self-play, the F3 read by the search for the person's side
    // stops it: that search's move is made and the person moves again.
    ASSERT_EQ(StartAt({.picture = kQueenToTakeWithCheck}, "F5 F3 F3"), WaitResult::Waiting);
    ASSERT_EQ(LoggedMoves(), std::vector<std::string>{"r A1-A5"});
    EXPECT_EQ(Panel(10), "MOVE     ");

    // Neither leaving the check standing nor taking the king is a move.
    for (std::string_view move : {"h1h2", "a5a8"}) {
        SCOPED_TRACE(move);
        ASSERT_EQ(Type(move), WaitResult::Waiting);
        EXPECT_EQ(Panel(8), "ILLEGAL  ");
        ASSERT_EQ(Type(" "), WaitResult::Waiting);
        EXPECT_TRUE(Shows(5, 1, 'R'));
        EXPECT_TRUE(Shows(8, 1, 'k'));
    }
    ASSERT_EQ(Type("a5b5"), WaitResult::Waiting);
    const std::vector<std::string> moves = LoggedMoves();
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[1], "r A5-B5");
    EXPECT_TRUE(BothKingsOn(LastDiagram()));
}

}  // namespace
}  // namespace darv
