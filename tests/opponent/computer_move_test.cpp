/*
 * Hands the computer prepared moves, without calling the search, and checks what they leave on the
 * board, the shown board, the rights and the record. MakeComputerMove plays the bestMove a test
 * has set; OpeningReply fills bestMove itself. Moves give file before row, while At takes row
 * before file; 1 is an empty square, 2 a pawn, and the computer's pieces are negative.
 */
#include "opponent/computer_move.h"

#include <gtest/gtest.h>

#include "rules/check.h"
#include "rules/diagram.h"
#include "rules/position.h"

namespace darv {
namespace {

using testing::BoardFromDiagram;

TEST(ComputerMove, DoubleStepOffersEnPassantForOneMove) {
    Board board;
    SetUpInitialPosition(board);
    ShownBoard shown;
    MoveRights rights;
    SearchRecord record;
    record.bestMove = Move{4, 7, 4, 5};
    const ComputerMoveResult result = MakeComputerMove(board, shown, rights, record);
    EXPECT_FALSE(result.humanInCheck);
    EXPECT_EQ(rights.enPassantFile, 4);
    EXPECT_EQ(shown.At(5, 4), -2) << "the shown board follows the computer's move";

    // The same pawn goes on one row with the same rights, so the 4 left by its double step must
    // drop to 0.
    record.bestMove = Move{4, 5, 4, 4};
    MakeComputerMove(board, shown, rights, record);
    EXPECT_EQ(rights.enPassantFile, 0);
}

TEST(ComputerMove, PromotionWaitsAndCheckIsSpotted) {
    Board board = BoardFromDiagram(
        "....k..."
        "........"
        "........"
        "........"
        "........"
        "........"
        "p......."
        ".......K");
    ShownBoard shown;
    MoveRights rights;
    SearchRecord record;
    record.bestMove = Move{1, 2, 1, 1};
    // Row 1 is empty between file 1 and the king on file 8: the pawn arriving there gives no
    // check, its replacement does.
    const ComputerMoveResult result = MakeComputerMove(board, shown, rights, record);
    EXPECT_TRUE(result.computerPromotes);
    EXPECT_EQ(board.At(1, 1), -2) << "still a pawn while the move is shown";
    EXPECT_FALSE(result.humanInCheck);
    EXPECT_TRUE(PromoteComputerPawn(board, shown, SquareAt(1, 1)));
}

TEST(ComputerMove, EnPassantRemovesThePersonsPawn) {
    Board board = BoardFromDiagram(
        "k......."
        "........"
        "........"
        "........"
        "..pP...."
        "........"
        "........"
        ".......K");
    ShownBoard shown;
    MoveRights rights;
    rights.humanDoubleStepFile = 4;
    SearchRecord record;
    record.bestMove = Move{3, 4, 4, 3};
    record.bestMoveEnPassant = true;
    const ComputerMoveResult result = MakeComputerMove(board, shown, rights, record);
    // The pawn taken stands on row 4, beside the capturer's start and not on row 3 where it lands.
    EXPECT_EQ(result.enPassantPawnSquare, SquareAt(4, 4));
    EXPECT_EQ(board.At(4, 4), 1);
    EXPECT_EQ(board.At(3, 4), -2);
    EXPECT_FALSE(record.bestMoveEnPassant);
    EXPECT_EQ(rights.humanDoubleStepFile, 0);
}

TEST(ComputerMove, OpeningReplyOnlyAfterTheKingsPawn) {
    for (const Move& first : {Move{5, 2, 5, 4}, Move{5, 2, 5, 3}, Move{4, 2, 4, 4}}) {
        Board board;
        SetUpInitialPosition(board);
        board.At(first.toRow, first.toFile) = 2;
        board.At(first.fromRow, first.fromFile) = 1;
        bool openingReplyPending = true;
        SearchRecord record;
        EXPECT_EQ(OpeningReply(board, openingReplyPending, record), first.fromFile == 5);
        // The one chance is used up even by the file 4 opening, which gets no reply.
        EXPECT_FALSE(openingReplyPending);
        if (first.fromFile == 5) {
            EXPECT_EQ(record.bestMove, (Move{2, 8, 3, 6}));
        }
        EXPECT_FALSE(OpeningReply(board, openingReplyPending, record)) << "only once";
    }
}

}  // namespace
}  // namespace darv
