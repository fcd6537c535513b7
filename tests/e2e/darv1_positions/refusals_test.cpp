// Castling and the refusals that need a particular position: the king and
// rook redrawn on row 1, castling after a piece has moved, castling through
// an attacked square, and moves that leave the person's king attacked.

#include <gtest/gtest.h>

#include "position_session.h"

namespace darv {
namespace {

// The computer's rooks attack F1 and B1 through the open files.
constexpr BoardPicture kRooksOnOpenFiles = {
    ". r . . . r . k",  //
    ". . . . . . p p",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "P . P P P . P P",  //
    "R . . . K . . R",  //
};

using CastlingTest = Darv1PositionTest;

TEST_F(CastlingTest, ThroughAnAttackedSquareIsRefusedButAnAttackedRookPathIsNot) {
    ASSERT_EQ(StartAt({.picture = kRooksOnOpenFiles}), WaitResult::Waiting);
    ASSERT_EQ(Type("e1g1"), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "ILLEGAL  ");
    EXPECT_EQ(Text(14, 32, 8), "KING IN/");
    EXPECT_EQ(Text(15, 33, 6), "MOVING");
    EXPECT_EQ(Text(16, 34, 4), "THRU");
    EXPECT_EQ(Text(17, 34, 5), "CHECK");
    ASSERT_EQ(Type(" "), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "ENTER    ");
    EXPECT_TRUE(Shows(1, 5, 'K'));
    EXPECT_TRUE(Shows(1, 8, 'R'));

    // Only B1 is attacked on the queen's side, and the king does not cross it.
    ASSERT_EQ(Type("e1c1"), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "ENTER    ") << "accepted, and the computer has replied";
    EXPECT_TRUE(Shows(1, 1, '.'));
    EXPECT_TRUE(Shows(1, 3, 'K'));
    EXPECT_TRUE(Shows(1, 4, 'R'));
    EXPECT_TRUE(Shows(1, 5, '.'));
    EXPECT_TRUE(Shows(1, 8, 'R'));
}

// The computer can only shuffle its king and pawns while the person moves.
constexpr BoardPicture kQuietCastlingPosition = {
    ". . . . . . . k",  //
    ". . . . . . p p",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "P P P P P P P P",  //
    "R . . . K . . R",  //
};

TEST_F(CastlingTest, AfterTheKingHasMovedAndComeBackIsRefusedOnBothSides) {
    ASSERT_EQ(StartAt({.picture = kQuietCastlingPosition}), WaitResult::Waiting);
    ASSERT_EQ(Type("e1f1"), WaitResult::Waiting);
    ASSERT_EQ(Type("f1e1"), WaitResult::Waiting);
    for (std::string_view castling : {"e1g1", "e1c1"}) {
        SCOPED_TRACE(castling);
        ASSERT_EQ(Type(castling), WaitResult::Waiting);
        EXPECT_EQ(Panel(8), "ILLEGAL  ");
        EXPECT_EQ(Text(14, 33, 5), "KING/");
        EXPECT_EQ(Text(15, 33, 4), "ROOK");
        EXPECT_EQ(Text(16, 34, 3), "WAS");
        EXPECT_EQ(Text(17, 33, 5), "MOVED");
        ASSERT_EQ(Type(" "), WaitResult::Waiting);
        EXPECT_EQ(Panel(8), "ENTER    ");
    }
    EXPECT_TRUE(Shows(1, 5, 'K'));
    // The next refusal is the full one again, waiting for its key.
    ASSERT_EQ(Type("a1a3"), WaitResult::Waiting);
    EXPECT_EQ(Panel(11), "HIT ANY  ");
    EXPECT_EQ(Text(14, 33, 5), "     ");
}

TEST_F(CastlingTest, AfterARookHasMovedIsRefusedOnItsSideOnly) {
    ASSERT_EQ(StartAt({.picture = kQuietCastlingPosition}), WaitResult::Waiting);
    ASSERT_EQ(Type("h1g1"), WaitResult::Waiting);
    ASSERT_EQ(Type("g1h1"), WaitResult::Waiting);
    ASSERT_EQ(Type("e1g1"), WaitResult::Waiting);
    EXPECT_EQ(Text(14, 33, 5), "KING/");
    ASSERT_EQ(Type(" e1c1"), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "ENTER    ");
    EXPECT_TRUE(Shows(1, 3, 'K'));
    EXPECT_TRUE(Shows(1, 4, 'R'));
}

// The person as Black, seen from his side: his king stands on file 4.
constexpr BoardPicture kCastlingAsBlack = {
    "k . . . . . . .",  //
    "p p . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "P P P P P P P P",  //
    "R . . K . . . R",  //
};

TEST_F(CastlingTest, AsBlackTheKingOnFileFourCastlesOnEitherSide) {
    for (std::string_view castling : {"d1b1", "d1f1"}) {
        SCOPED_TRACE(castling);
        ASSERT_EQ(StartAt({.picture = kCastlingAsBlack, .humanColour = -1}), WaitResult::Waiting);
        ASSERT_EQ(Type(castling), WaitResult::Waiting);
        EXPECT_EQ(Panel(8), "ENTER    ");
        const bool towardsFile1 = castling == "d1b1";
        EXPECT_EQ(Shows(1, 2, 'K'), towardsFile1);
        EXPECT_EQ(Shows(1, 3, 'R'), towardsFile1);
        EXPECT_EQ(Shows(1, 1, '.'), towardsFile1);
        EXPECT_EQ(Shows(1, 6, 'K'), !towardsFile1);
        EXPECT_EQ(Shows(1, 5, 'R'), !towardsFile1);
        EXPECT_EQ(Shows(1, 8, '.'), !towardsFile1);
        EXPECT_TRUE(Shows(1, 4, '.'));
    }
}

struct KingLeftAttacked {
    const char* name;
    BoardPicture picture;
    std::string_view move;
    friend void PrintTo(const KingLeftAttacked& test, std::ostream* out) { *out << test.name; }
};

class KingLeftAttackedTest : public Darv1PositionTest,
                             public ::testing::WithParamInterface<KingLeftAttacked> {};

TEST_P(KingLeftAttackedTest, IsRefusedWithTheHintAndTheBoardUnchanged) {
    ASSERT_EQ(StartAt({.picture = GetParam().picture}), WaitResult::Waiting);
    const std::string_view move = GetParam().move;
    const int fromFile = move[0] - 'a' + 1;
    const int fromRow = move[1] - '0';
    const int toFile = move[2] - 'a' + 1;
    const int toRow = move[3] - '0';
    const char moving = GetParam().picture[static_cast<std::size_t>(8 - fromRow)]
                                          [2 * static_cast<std::size_t>(fromFile - 1)];

    ASSERT_EQ(Type(move), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "ILLEGAL  ");
    EXPECT_EQ(Text(14, 32, 6), "K -> C");
    EXPECT_EQ(Panel(11), "HIT ANY  ");
    EXPECT_TRUE(Shows(fromRow, fromFile, moving));
    EXPECT_TRUE(Shows(toRow, toFile, '.'));
    ASSERT_EQ(Type(" "), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "ENTER    ");
    EXPECT_EQ(Text(14, 32, 6), "      ");
}

// The computer's rooks on D8 and E8 hold the D-file and pin the bishop on E2.
constexpr BoardPicture kPinnedBishop = {
    ". . . r r . . k",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "P . . . B . . .",  //
    ". . . . K . . .",  //
};
// The person's king is in check from E8 already.
constexpr BoardPicture kInCheck = {
    ". . . . r . . k",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "P . . . . . . .",  //
    ". . . . K . . .",  //
};

INSTANTIATE_TEST_SUITE_P(
    Darv1Positions, KingLeftAttackedTest,
    ::testing::Values(KingLeftAttacked{"PinnedPieceMoves", kPinnedBishop, "e2d3"},
                      KingLeftAttacked{"KingStepsIntoAttack", kPinnedBishop, "e1d1"},
                      KingLeftAttacked{"CheckLeftStanding", kInCheck, "a2a3"}),
    [](const auto& test) { return std::string(test.param.name); });

// The computer takes the rook on H1; a rook set there later in the board
// editor (which keeps the castling rights) may not castle.
constexpr BoardPicture kRookToBeTaken = {
    "k . . . . . . r",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "P P P P P P P .",  //
    ". . . . K B N R",  //
};

TEST_F(CastlingTest, ARookTakenOnItsCornerLosesItsCastling) {
    ASSERT_EQ(StartAt({.picture = kRookToBeTaken}, "F5"), WaitResult::Waiting);
    ASSERT_EQ(Type("a2a3"), WaitResult::Waiting);
    ASSERT_EQ(LoggedMoves().back(), "R H8-H1");
    ASSERT_EQ(Press("F4"), WaitResult::Waiting);
    ASSERT_EQ(Type("h1wrf1eg1e"), WaitResult::Waiting);
    ASSERT_EQ(Press("F10"), WaitResult::Waiting);
    ASSERT_EQ(Type("e1g1"), WaitResult::Waiting);
    EXPECT_EQ(Panel(8), "ILLEGAL  ");
    EXPECT_EQ(Text(14, 33, 5), "KING/");
}

}  // namespace
}  // namespace darv
