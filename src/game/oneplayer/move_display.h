#pragma once

#include "rules/board.h"
#include "screen/game_screen.h"

namespace darv {

// The computer's move is shown by blinking its piece, first on the from-square
// and then on the to-square. Both are called once the move has been made in
// board; until then the screen still shows the position before the move.

// The low tone (with sound on), then the moved piece shown and hidden four
// times on the from-square, which ends empty. movedPiece is the code standing
// on the computer's target square.
void BlinkFromSquare(GameScreen& screen, Board& board, int humanColour, int fromRow, int fromFile,
                     PieceCode movedPiece);

// The to-square hidden and shown three times; it ends holding movedPiece.
void BlinkToSquare(GameScreen& screen, Board& board, int humanColour, int toRow, int toFile,
                   PieceCode movedPiece);

}  // namespace darv
