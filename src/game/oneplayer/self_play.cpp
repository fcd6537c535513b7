#include "game/oneplayer/self_play.h"

#include "rules/check.h"
#include "rules/position.h"

namespace darv {

void TurnBoardForOtherSide(Board& board, ShownBoard& shown, MoveRights& rights) {
    RotateBoard(board, shown);
    // The side that has just moved becomes the positive side: its two-row
    // pawn step is the en passant chance of the side that moves next.
    TurnEnPassantFiles(rights);
}

bool PromoteHumanPawn(Board& board, ShownBoard& shown, SquareIndex square) {
    board[square] = piece::kQueen;
    shown.At(RowOf(square), FileOf(square)) = piece::kQueen;
    return HumanPieceGivesCheck(board, square);
}

}  // namespace darv
