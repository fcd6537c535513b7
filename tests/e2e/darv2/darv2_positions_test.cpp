// DARV2 from positions set up in its board editor: castling and en passant
// for both colours, a Black promotion, the escape by en passant, stalemate,
// the take-back of a castling, and the king left attacked.

#include <gtest/gtest.h>

#include "darv2_session.h"

namespace darv {
namespace {

constexpr Picture kCastlingReady = {
    "r . . . k . . r",  //
    "p p p p p p p p",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "P P P P P P P P",  //
    "R . . . K . . R",  //
};

class Darv2PositionTest : public Darv2Test {
protected:
    void StartAtWithLog(const Picture& picture, bool blackToMove) {
        StartAt(picture, blackToMove);
        ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    }
};

TEST_F(Darv2PositionTest, BlackCastlesOnBothSidesAndTakesItBack) {
    StartAtWithLog(kCastlingReady, /*blackToMove=*/true);
    Play("e8g8");
    std::vector<std::string> diagram = LastDiagram();
    ASSERT_EQ(diagram.size(), 8u);
    EXPECT_EQ(diagram[0], "R----RK-");
    // Escape right after the castling puts king and rook back: Black again.
    ASSERT_EQ(Press("ESC"), WaitResult::Waiting);
    Play("e8c8");
    diagram = LastDiagram();
    EXPECT_EQ(diagram[0], "--KR---R");
    // White's rights are its own.
    Play("e1g1");
    EXPECT_EQ(LastDiagram()[7], "r----rk-");
}

TEST_F(Darv2PositionTest, BlackCastlingIsRefusedAfterItsKingMoved) {
    StartAtWithLog(kCastlingReady, /*blackToMove=*/true);
    Play("e8f8 a2a3 f8e8 a3a4");
    ASSERT_EQ(Type("e8g8"), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "ILLEGAL  ");
    EXPECT_EQ(Text(14, 33, 5), "KING/");
    EXPECT_EQ(Text(17, 33, 5), "MOVED");
    ASSERT_EQ(Type(" "), WaitResult::Waiting);
    // White still castles.
    Play("a7a6 e1c1");
    EXPECT_EQ(LastDiagram()[7], "--kr---r");
}

TEST_F(Darv2PositionTest, EnPassantForBothColours) {
    StartAtWithLog(
        {
            "k . . . . . . .",  //
            ". . p . . . . .",  //
            ". . . . . . . .",  //
            ". . . P . . . .",  //
            ". . . . . p . .",  //
            ". . . . . . . .",  //
            ". . . . P . . .",  //
            ". . . . . . . K",  //
        },
        /*blackToMove=*/true);
    // The log shows a move before the pawn it took en passant is removed:
    // the diagram of the move after shows it gone.
    Play("c7c5 d5c6 a8b8");
    EXPECT_EQ(LastDiagram()[2], "--p-----");
    EXPECT_EQ(LastDiagram()[3], "--------") << "Black's pawn taken on c5";
    Play("e2e4 f4e3 h1g1");
    EXPECT_EQ(LastDiagram()[4], "--------") << "White's pawn taken on e4";
    EXPECT_EQ(LastDiagram()[5], "----P---");
}

TEST_F(Darv2PositionTest, BlackPawnPromotesToANegativeCode) {
    StartAtWithLog(
        {
            "k . . . . . . .",  //
            ". . . . . . . .",  //
            ". . . . . . . .",  //
            ". . . . . . . .",  //
            ". . . . . . . .",  //
            ". . . . . . . .",  //
            "p . . . . . . .",  //
            ". . . . . . . K",  //
        },
        /*blackToMove=*/true);
    ASSERT_EQ(Type("a2a1"), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "PROMOTE  ");
    ASSERT_EQ(Type("q"), WaitResult::Waiting);
    // A Black queen: it checks the White king along row 1.
    EXPECT_EQ(Text(1, 33, 5), "CHECK");
    ASSERT_EQ(Type("h1h2"), WaitResult::Waiting);
    EXPECT_EQ(LastDiagram()[7], "Q-------");
}

TEST_F(Darv2PositionTest, CheckWhoseOnlyEscapeIsEnPassantIsNoMate) {
    StartAtWithLog(
        {
            ". . . . r . . k",  //
            ". . p . . . . .",  //
            ". p . . . . . .",  //
            "n . . P . . . .",  //
            ". . . K . . . .",  //
            "r . . . . . . .",  //
            ". . . . . . . .",  //
            ". . . . . . . .",  //
        },
        /*blackToMove=*/true);
    Play("c7c5");
    EXPECT_EQ(Text(1, 33, 5), "CHECK");
    EXPECT_NE(EndMessage(), "  MATE   ");
    Play("d5c6");
    EXPECT_EQ(LoggedMoves().back(), "p D5-C6");
}

TEST_F(Darv2PositionTest, SideWithoutALegalMoveIsStalemated) {
    StartAt({
        "k . . . . . . .",  //
        ". . . . . . . .",  //
        ". . . . . . . .",  //
        ". . Q . . . . .",  //
        ". . . . . . . .",  //
        ". . . . . . . .",  //
        ". . . . . . . .",  //
        ". . . . . . . K",  //
    });
    Play("c5b6");
    EXPECT_EQ(EndMessage(), "STALEMATE");
}

TEST_F(Darv2PositionTest, MoveLeavingTheKingAttackedIsRefusedForEitherColour) {
    StartAt({
        "k . . . . . . .",  //
        "r . . . . . . .",  //
        ". . . . . . . .",  //
        ". . . . . . . .",  //
        ". . . . . . . .",  //
        ". . . . . . . .",  //
        "R . . . . . . .",  //
        "K . . . . . . .",  //
    });
    for (std::string_view move : {"a2b2", "a1b1"}) {
        // White's rook shields its king from the rook on a7 ... only its
        // move off the file is refused; the king's step aside is not.
        ASSERT_EQ(Type(move), WaitResult::Waiting);
        if (move == "a2b2") {
            EXPECT_EQ(Text(14, 32, 6), "K -> C");
            ASSERT_EQ(Type(" "), WaitResult::Waiting);
        }
    }
    ASSERT_EQ(Type("a7b7"), WaitResult::Waiting);
    EXPECT_EQ(Text(14, 32, 6), "K -> C");
}

}  // namespace
}  // namespace darv
