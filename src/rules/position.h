#pragma once

#include "rules/board.h"
#include "rules/move.h"
#include "rules/move_rights.h"

namespace darv {

// Rows 1..8 from the starting table, the person as White; the frame stays 0.
void SetUpInitialPosition(Board& board);

// The four-square change made once after the person declines White: kings on file 4.
void MakeHumanBlack(Board& board);

// Sets humanKingFile/humanKingRow; the last square holding 20 in scan order wins, and a board
// without one leaves them as they were.
void FindHumanKing(const Board& board, std::int16_t& humanKingFile, std::int16_t& humanKingRow);

// Turns the position 180 degrees and swaps the sides; afterwards both arrays hold it.
void RotateBoard(Board& board, ShownBoard& shown);

void RestoreBoardFromShown(Board& board, const ShownBoard& shown);

// A move's coordinates, and a square, on the turned board (each becomes 9 minus itself).
Move Mirrored(const Move& move);
SquareIndex Mirrored(SquareIndex square);

// The position turned 180 degrees with the sides swapped, as RotateBoard makes it, in a copy:
// the board it came from and every other copy are left alone.
Board TurnedBoard(const Board& board);

// For a RotateBoard that hands the engine the other side (self-play): a pawn's double step of
// either side becomes the other side's, seen from the other end of the board.
void TurnEnPassantFiles(MoveRights& rights);

// Whether the 64 playing squares of board and shown hold the same codes.
bool SameSquares(const Board& board, const ShownBoard& shown);

// Copies the 64 playing squares of board into shown.
void CopyBoardToShown(const Board& board, ShownBoard& shown);

// Whether the code is one of the piece table's (either colour, or empty).
bool IsPieceTableCode(PieceCode code);

// The frame is all 0 and every playing square holds a code of the piece table.
bool BoardIsConsistent(const Board& board);

// A board whose 64 playing squares are empty and whose frame is 0.
Board EmptyBoard();

}  // namespace darv
