#include "rules/castling.h"

namespace darv {

namespace {

// clang-format off
constexpr CastlingCase kCastlingCases[4] = {
    // king from, to, rook, must be empty,  count, rook 8, tested,    rook to
    {5, 7, 8, {6, 7, 0},    2, true,  {5, 6, 7}, 6},
    {5, 3, 1, {2, 3, 4},    3, false, {3, 4, 5}, 4},
    {4, 2, 1, {2, 3, 0},    2, false, {2, 3, 4}, 3},
    {4, 6, 8, {5, 6, 7},    3, true,  {4, 5, 6}, 5},
};
// clang-format on

}  // namespace

const CastlingCase* FindCastlingCase(int kingFromFile, int kingToFile) {
    for (const CastlingCase& castling : kCastlingCases) {
        if (castling.kingFromFile == kingFromFile && castling.kingToFile == kingToFile) {
            return &castling;
        }
    }
    return nullptr;
}

void WriteCastlingResult(Board& board, const CastlingCase& castling) {
    board.At(1, castling.kingFromFile) = piece::kEmpty;
    board.At(1, castling.rookFile) = piece::kEmpty;
    board.At(1, castling.kingToFile) = piece::kKing;
    board.At(1, castling.rookToFile) = piece::kRook;
}

}  // namespace darv
