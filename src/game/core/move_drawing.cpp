/*
 * Both functions draw from game.board, so the board must already hold the finished move when
 * RedrawMove is called; RemoveCapturedPawn empties its square itself before drawing it.
 */
#include "game/core/move_drawing.h"

namespace darv {

void RedrawMove(Game& game, const Move& move, MoveKind kind, int castlingRow) {
    const int humanColour = game.humanColour;
    if (kind == MoveKind::Castling) {
        // The whole row covers king and rook on either wing.
        for (int file = 1; file <= 8; ++file) {
            game.screen.DrawSquare(game.board, castlingRow, file, humanColour);
        }
        return;
    }
    game.screen.ClearCheckField();
    game.screen.DrawSquare(game.board, move.fromRow, move.fromFile, humanColour);
    game.screen.DrawSquare(game.board, move.toRow, move.toFile, humanColour);
}

void RemoveCapturedPawn(Game& game, SquareIndex square) {
    game.board[square] = piece::kEmpty;
    game.screen.DrawSquare(game.board, RowOf(square), FileOf(square), game.humanColour);
}

}  // namespace darv
