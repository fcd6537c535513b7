/*
 * Covers the set-up, checking, turning, restoring and king search of the board. The tests begin
 * from the starting position or a drawn board, change it, and compare squares or whole boards. The
 * codes matter throughout: an empty square is 1, not 0, and the computer's pieces are the person's
 * codes negated, so turning the board has to treat empty squares apart from pieces.
 */
#include "rules/position.h"

#include <gtest/gtest.h>

#include "rules/diagram.h"

namespace darv {
namespace {

// Returns a new board by value, so a test may damage its copy and still compare with a fresh
// start.
Board StartingBoard() {
    Board board;
    SetUpInitialPosition(board);
    return board;
}

TEST(Position, StartingPositionHasTheTableAndTheFrame) {
    const Board board = StartingBoard();
    EXPECT_TRUE(BoardIsConsistent(board));
    const PieceCode backRow[8] = {7, 4, 5, 9, 20, 5, 4, 7};
    for (int file = 1; file <= 8; ++file) {
        EXPECT_EQ(board.At(1, file), backRow[file - 1]);
        EXPECT_EQ(board.At(8, file), -backRow[file - 1]);
        EXPECT_EQ(board.At(2, file), 2);
        EXPECT_EQ(board.At(7, file), -2);
        for (int row = 3; row <= 6; ++row) EXPECT_EQ(board.At(row, file), 1);
    }
}

TEST(Position, ConsistencyCheckCatchesFrameWritesAndForeignCodes) {
    Board frame = StartingBoard();
    // Row 0 lies in the frame outside the playing squares; even the code of an empty square is
    // foreign there.
    frame.At(0, 3) = 1;
    EXPECT_FALSE(BoardIsConsistent(frame));
    // The list holds -1 because it is what careless negation of an empty square would produce; no
    // piece uses the other codes.
    for (PieceCode bad : {0, 3, -1, 6, -8, 21}) {
        Board board = StartingBoard();
        board.At(4, 4) = bad;
        EXPECT_FALSE(BoardIsConsistent(board)) << bad;
    }
}

// Every code is negated and the position turned, so the computer's back row comes to row 1 as
// the person's pieces: exactly the start with the person as Black.
TEST(Position, RotatingTheStartGivesTheStartWithThePersonAsBlack) {
    Board board = StartingBoard();
    ShownBoard shown;
    RotateBoard(board, shown);
    Board black = StartingBoard();
    MakeHumanBlack(black);
    EXPECT_EQ(board, black);
    // King and queen change places against the normal start, since file 4 goes to 9 - 4 = 5 and
    // file 5 to 4.
    const PieceCode rowOne[8] = {7, 4, 5, 20, 9, 5, 4, 7};
    for (int file = 1; file <= 8; ++file) {
        EXPECT_EQ(board.At(1, file), rowOne[file - 1]);
        EXPECT_EQ(board.At(8, file), -rowOne[file - 1]);
        EXPECT_EQ(board.At(4, file), 1) << "empty squares stay 1";
        EXPECT_EQ(shown.At(1, file), rowOne[file - 1]);
    }
}

// The drawn position is lopsided, so a turn that mirrored only rows or only files would show. The
// person's king goes from row 1, file 5 to row 8, file 4 and back.
TEST(Position, TwoRotationsGiveBackThePositionInBothArrays) {
    const Board start = testing::BoardFromDiagram(
        "r...k..r"
        ".p....p."
        "........"
        "...Pp..."
        "........"
        "..N....."
        "P.....PP"
        "R...K..R");
    Board board = start;
    ShownBoard shown;
    RotateBoard(board, shown);
    EXPECT_EQ(board.At(8, 4), -20) << "the person's king, now at the top on the other side";
    RotateBoard(board, shown);
    EXPECT_EQ(board, start);
    for (int row = 1; row <= 8; ++row) {
        for (int file = 1; file <= 8; ++file) EXPECT_EQ(shown.At(row, file), board.At(row, file));
    }
}

// The file is mirrored as it changes sides: 3 becomes 9 - 3 = 6. Zero means none and must stay 0,
// not turn into 9.
TEST(Position, TurningEnPassantFilesSwapsTheSides) {
    MoveRights state;
    state.enPassantFile = 3;
    TurnEnPassantFiles(state);
    EXPECT_EQ(state.enPassantFile, 0);
    EXPECT_EQ(state.humanDoubleStepFile, 6);
    TurnEnPassantFiles(state);
    EXPECT_EQ(state.enPassantFile, 3);
    EXPECT_EQ(state.humanDoubleStepFile, 0);
}

TEST(Position, RestoreCopiesOnlyThePlayingSquares) {
    Board board = StartingBoard();
    ShownBoard shown;
    CopyBoardToShown(board, shown);
    // These two writes play a pawn from row 2 to row 4 on the board alone; the shown copy still
    // holds the start, and restoring has to undo both squares.
    board.At(2, 5) = 1;
    board.At(4, 5) = 2;
    RestoreBoardFromShown(board, shown);
    EXPECT_EQ(board, StartingBoard());
}

TEST(Position, FindHumanKingTakesTheLastKingInScanOrder) {
    std::int16_t humanKingFile = 0;
    std::int16_t humanKingRow = 0;
    FindHumanKing(StartingBoard(), humanKingFile, humanKingRow);
    EXPECT_EQ(humanKingFile, 5);
    EXPECT_EQ(humanKingRow, 1);

    Board board = StartingBoard();
    board.At(6, 3) = 20;  // files outer: file 5 comes after file 3
    board.At(2, 5) = 20;
    // The scan meets file 3, row 6 first, then file 5 at rows 1 and 2. Later finds overwrite
    // earlier ones, which leaves file 5, row 2.
    FindHumanKing(board, humanKingFile, humanKingRow);
    EXPECT_EQ(humanKingFile, 5);
    EXPECT_EQ(humanKingRow, 2);

    // A board without the person's king keeps the square found before.
    FindHumanKing(EmptyBoard(), humanKingFile, humanKingRow);
    EXPECT_EQ(humanKingFile, 5);
    EXPECT_EQ(humanKingRow, 2);
}

}  // namespace
}  // namespace darv
