#include "twoplayer/sides.h"

#include <gtest/gtest.h>

#include "rules/position.h"

namespace darv {
namespace {

// Black's rights are read on the board turned for Black: its rook of file 8
// stands on the turned board's file 1, and the en passant file is counted
// from the other side.
TEST(TwoPlayerSides, BlacksRightsAreTurnedWithTheBoard) {
    const CastlingFlags flags{.kingMoved = false, .rookFile1Moved = true, .rookFile8Moved = false};
    const HumanMoveRules white = RulesFor(Colour::White, flags, 3);
    EXPECT_TRUE(white.rookFile1Moved);
    EXPECT_FALSE(white.rookFile8Moved);
    EXPECT_EQ(white.enPassantFile, 3);
    const HumanMoveRules black = RulesFor(Colour::Black, flags, 3);
    EXPECT_FALSE(black.rookFile1Moved);
    EXPECT_TRUE(black.rookFile8Moved);
    EXPECT_EQ(black.enPassantFile, 6);
    EXPECT_EQ(RulesFor(Colour::Black, flags, 0).enPassantFile, 0);
}

TEST(TwoPlayerSides, RightsFollowTheKingTheRooksAndTheCornersTaken) {
    Board board;
    SetUpInitialPosition(board);
    CastlingFlags white;
    RecordCastlingRights(white, Colour::White, board, Move{8, 1, 8, 3});
    EXPECT_TRUE(white.rookFile8Moved);
    CastlingFlags black;
    board.At(7, 5) = -piece::kKing;
    RecordCastlingRights(black, Colour::Black, board, Move{5, 8, 5, 7});
    EXPECT_TRUE(black.kingMoved);
    EXPECT_FALSE(black.rookFile1Moved);

    // A piece of White's landing on a8 has taken Black's rook of file 1.
    CastlingFlags taken;
    RecordTakenCorner(taken, Colour::Black, Move{1, 6, 1, 8});
    EXPECT_TRUE(taken.rookFile1Moved);
    EXPECT_FALSE(taken.rookFile8Moved);
    RecordTakenCorner(taken, Colour::Black, Move{8, 6, 8, 7});
    EXPECT_FALSE(taken.rookFile8Moved) << "h7 is no corner";
}

// Each colour's check, whichever side's pieces give it; a king of either colour alone is
// attacked by nothing.
TEST(TwoPlayerSides, EitherColourIsInCheckFromTheOthersPieces) {
    Board board = EmptyBoard();
    board.At(1, 5) = piece::kKing;
    board.At(8, 1) = -piece::kKing;
    EXPECT_FALSE(InCheck(board, Colour::White));
    EXPECT_FALSE(InCheck(board, Colour::Black));
    board.At(8, 5) = -piece::kRook;  // on White's king's file
    EXPECT_TRUE(InCheck(board, Colour::White));
    EXPECT_FALSE(InCheck(board, Colour::Black));
    board.At(8, 5) = piece::kEmpty;
    board.At(1, 1) = piece::kRook;  // on Black's king's file
    EXPECT_FALSE(InCheck(board, Colour::White));
    EXPECT_TRUE(InCheck(board, Colour::Black));
    EXPECT_TRUE(IsPieceOf(Colour::White, piece::kRook));
    EXPECT_FALSE(IsPieceOf(Colour::White, piece::kEmpty));
    EXPECT_TRUE(IsPieceOf(Colour::Black, -piece::kKing));
    EXPECT_FALSE(IsPieceOf(Colour::Black, piece::kBorder));
}

TEST(TwoPlayerSides, OnlyAPawnsTwoRowStepOffersEnPassant) {
    Board board;
    SetUpInitialPosition(board);
    board.At(4, 5) = piece::kPawn;
    EXPECT_EQ(EnPassantFileAfter(board, Move{5, 2, 5, 4}), 5);
    board.At(5, 4) = -piece::kPawn;
    EXPECT_EQ(EnPassantFileAfter(board, Move{4, 7, 4, 5}), 4);
    board.At(3, 3) = piece::kPawn;
    EXPECT_EQ(EnPassantFileAfter(board, Move{3, 2, 3, 3}), 0);
    board.At(4, 1) = piece::kRook;
    EXPECT_EQ(EnPassantFileAfter(board, Move{1, 2, 1, 4}), 0);
}

}  // namespace
}  // namespace darv
