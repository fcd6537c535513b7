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
    GameState state;
    state.bestMove = Move{4, 7, 4, 5};
    const ComputerMoveResult result = MakeComputerMove(board, shown, state);
    EXPECT_FALSE(result.humanInCheck);
    EXPECT_EQ(state.enPassantFile, 4);
    EXPECT_EQ(shown.At(5, 4), -2) << "the shown board follows the computer's move";

    state.bestMove = Move{4, 5, 4, 4};
    MakeComputerMove(board, shown, state);
    EXPECT_EQ(state.enPassantFile, 0);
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
    GameState state;
    state.bestMove = Move{1, 2, 1, 1};
    const ComputerMoveResult result = MakeComputerMove(board, shown, state);
    EXPECT_TRUE(state.computerPromotes);
    EXPECT_EQ(board.At(1, 1), -2) << "still a pawn while the move is shown";
    EXPECT_FALSE(result.humanInCheck);
    EXPECT_TRUE(PromoteComputerPawn(board, shown, state, SquareAt(1, 1)));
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
    GameState state;
    state.bestMove = Move{3, 4, 4, 3};
    state.bestMoveEnPassant = true;
    state.humanDoubleStepFile = 4;
    const ComputerMoveResult result = MakeComputerMove(board, shown, state);
    EXPECT_EQ(result.enPassantPawnSquare, SquareAt(4, 4));
    EXPECT_EQ(board.At(4, 4), 1);
    EXPECT_EQ(board.At(3, 4), -2);
    EXPECT_FALSE(state.bestMoveEnPassant);
    EXPECT_EQ(state.humanDoubleStepFile, 0);
}

TEST(ComputerMove, OpeningReplyOnlyAfterTheKingsPawn) {
    for (const Move& first : {Move{5, 2, 5, 4}, Move{5, 2, 5, 3}, Move{4, 2, 4, 4}}) {
        Board board;
        SetUpInitialPosition(board);
        board.At(first.toRow, first.toFile) = 2;
        board.At(first.fromRow, first.fromFile) = 1;
        GameState state;
        state.openingReplyPending = true;
        EXPECT_EQ(OpeningReply(board, state), first.fromFile == 5);
        EXPECT_FALSE(state.openingReplyPending);
        if (first.fromFile == 5) {
            EXPECT_EQ(state.bestMove, (Move{2, 8, 3, 6}));
        }
        EXPECT_FALSE(OpeningReply(board, state)) << "only once";
    }
}

}  // namespace
}  // namespace darv
