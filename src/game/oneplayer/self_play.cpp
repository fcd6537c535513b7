#include "game/oneplayer/self_play.h"

#include "rules/check.h"
#include "rules/position.h"

namespace darv {

void TurnBoardForOtherSide(Board& board, ShownBoard& shown, GameState& state) {
    RotateBoard(board, shown);
    // The side that has just moved becomes the positive side: its two-row
    // pawn step is the en passant chance of the side that moves next.
    TurnEnPassantFiles(state);
}

Move Mirrored(const Move& move) {
    auto mirror = [](std::int16_t x) { return static_cast<std::int16_t>(9 - x); };
    return {mirror(move.fromFile), mirror(move.fromRow), mirror(move.toFile), mirror(move.toRow)};
}

SquareIndex Mirrored(SquareIndex square) {
    return SquareAt(9 - RowOf(square), 9 - FileOf(square));
}

bool PromoteHumanPawn(Board& board, ShownBoard& shown, GameState& state, SquareIndex square) {
    state.computerPromotes = 0;
    board[square] = piece::kQueen;
    shown.At(RowOf(square), FileOf(square)) = piece::kQueen;
    return HumanPieceGivesCheck(board, square);
}

}  // namespace darv
