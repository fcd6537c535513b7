#pragma once

#include "rules/board.h"

namespace darv {

// One of the four castlings of the person on row 1: the first two when he plays White (king on
// file 5), the last two on the turned board when he plays Black (king on file 4).
struct CastlingCase {
    int kingFromFile;
    int kingToFile;
    int rookFile;
    int emptyFiles[3];
    int emptyCount;
    bool usesRookFile8;  // else the rook of file 1
    int testedFiles[3];  // must not be reached by a computer piece
    int rookToFile;
};

// The case for a king move along row 1 between these files, or nullptr.
const CastlingCase* FindCastlingCase(int kingFromFile, int kingToFile);

// The result column: king and rook to their new squares on row 1.
void WriteCastlingResult(Board& board, const CastlingCase& castling);

}  // namespace darv
