/*
 * Animates a move by changing the board itself, because DrawSquare draws from the board it is
 * given. BlinkFromSquare runs first, then BlinkToSquare.
 */
#include "game/oneplayer/move_display.h"

namespace darv {
namespace {
constexpr int kFromSquareBlinks = 4;
constexpr int kToSquareBlinks = 3;
}  // namespace

void BlinkFromSquare(GameScreen& screen, Board& board, int humanColour, int fromRow, int fromFile,
                     PieceCode movedPiece) {
    screen.PlayMoveTone();
    PieceCode& square = board.At(fromRow, fromFile);
    for (int i = 0; i < kFromSquareBlinks; ++i) {
        // The move has already left this square, so the piece is put back just for the drawing.
        square = movedPiece;
        screen.DrawSquare(board, fromRow, fromFile, humanColour);
        screen.Pause();
        square = piece::kEmpty;
        screen.DrawSquare(board, fromRow, fromFile, humanColour);
        screen.Pause();
    }
}

void BlinkToSquare(GameScreen& screen, Board& board, int humanColour, int toRow, int toFile,
                   PieceCode movedPiece) {
    PieceCode& square = board.At(toRow, toFile);
    for (int i = 0; i < kToSquareBlinks; ++i) {
        // movedPiece is a separate copy, so emptying the square does not lose the piece.
        square = piece::kEmpty;
        screen.DrawSquare(board, toRow, toFile, humanColour);
        screen.Pause();
        square = movedPiece;
        screen.DrawSquare(board, toRow, toFile, humanColour);
        screen.Pause();
    }
}

}  // namespace darv
