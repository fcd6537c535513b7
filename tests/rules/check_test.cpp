/*
 * Tests the verdicts of mate, stalemate and check for both the person and the computer. Positions
 * come from diagrams in which capitals are the person's pieces, and RotateBoard hands the same
 * position to the other side, so one diagram can serve both deciders. Positive board values belong
 * to the person and negative ones to the computer.
 */
#include "rules/check.h"

#include <gtest/gtest.h>

#include "rules/diagram.h"
#include "rules/position.h"

namespace darv {
namespace {

using testing::BoardFromDiagram;

// The person's king on file 8 row 4 is checked by the pawn that has just stepped to file 7
// row 5; taking it en passant is his only legal move.
constexpr const char* kOnlyEnPassantEscape =
    "k......."
    "........"
    "........"
    "......pP"
    ".......K"
    "........"
    "........"
    ".....br.";

// The rook on file 7 guards the checking pawn and the king's squares on that file, the bishop
// guards file 8 row 3, and the king's own pawn blocks row 5. The right to capture en passant
// therefore decides the verdict, and file 0 means there is none.
TEST(Mate, APersonSavedOnlyByEnPassantIsNotMated) {
    const Board board = BoardFromDiagram(kOnlyEnPassantEscape);
    MoveRights state;
    state.enPassantFile = 7;
    EXPECT_EQ(DecideHumanMate(board, state), MateVerdict::HasWayOut);
    state.enPassantFile = 0;
    EXPECT_EQ(DecideHumanMate(board, state), MateVerdict::Mated);
}

TEST(Mate, TheComputerSavedOnlyByEnPassantIsNotMated) {
    Board board = BoardFromDiagram(kOnlyEnPassantEscape);
    ShownBoard shown;
    RotateBoard(board, shown);
    MoveRights state;
    // Turning the board maps a file to 9 minus itself, here 9 - 7 = 2.
    state.humanDoubleStepFile = 2;  // file 7 seen from the other side
    EXPECT_EQ(DecideComputerMate(board, state), MateVerdict::HasWayOut);
    state.humanDoubleStepFile = 0;
    EXPECT_EQ(DecideComputerMate(board, state), MateVerdict::Mated);
}

TEST(Mate, StalemateForEitherSide) {
    // The queen on file 2 row 3 covers all three squares around the cornered king but not the
    // corner itself, so there is no check.
    Board board = BoardFromDiagram(
        ".......k"
        "........"
        "........"
        "........"
        "........"
        ".q......"
        "........"
        "K.......");
    const MoveRights state;
    EXPECT_EQ(DecideHumanMate(board, state), MateVerdict::Stalemated);
    ShownBoard shown;
    RotateBoard(board, shown);
    EXPECT_EQ(DecideComputerMate(board, state), MateVerdict::Stalemated);
}

TEST(Check, SpotsAndPromotion) {
    Board board = BoardFromDiagram(
        "....k..."
        "........"
        "........"
        "........"
        "........"
        "........"
        "........"
        "p...R..K");
    EXPECT_TRUE(SpotCheckOnComputer(board));

    ShownBoard shown;
    EXPECT_FALSE(SpotCheckOnHuman(board, shown));
    EXPECT_EQ(shown.At(1, 1), -2) << "the shown board is refreshed";

    EXPECT_FALSE(PromoteComputerPawn(board, shown, SquareAt(1, 1)))
        << "the new queen's line along row 1 stops at the rook";
    EXPECT_EQ(board.At(1, 1), -9);
    EXPECT_EQ(shown.At(1, 1), -9);
    // This overwrites the rook, which opens row 1 from the new queen to the king on file 8.
    board.At(1, 5) = 1;
    EXPECT_TRUE(ComputerPieceGivesCheck(board, SquareAt(1, 1)));
    EXPECT_TRUE(SpotCheckOnHuman(board, shown));
}

}  // namespace
}  // namespace darv
