#pragma once

#include "rules/board.h"
#include "rules/generators.h"

namespace darv {

// Whether a piece of the attacking side would visit the square in its generation, looked at
// from the square outwards: the pieces that can reach it are found along its lines and jumps
// instead of generating every piece of the board. The square must hold a piece of the other
// side (a pawn's diagonal step visits only such a square; so does every line and jump).
template <Side attacker>
inline bool SideAttacksSquare(const Board& board, SquareIndex square) {
    using generator_detail::kBishopSteps;
    using generator_detail::kKnightJumps;
    using generator_detail::kRookSteps;
    constexpr PieceCode sign = attacker == Side::Human ? 1 : -1;
    constexpr PieceCode pawn = sign * piece::kPawn;
    constexpr PieceCode knight = sign * piece::kKnight;
    constexpr PieceCode bishop = sign * piece::kBishop;
    constexpr PieceCode rook = sign * piece::kRook;
    constexpr PieceCode queen = sign * piece::kQueen;
    constexpr PieceCode king = sign * piece::kKing;

    // The person's pawns take towards row 8, the computer's towards row 1.
    constexpr int pawnFrom = attacker == Side::Human ? -10 : 10;
    if (board[square + pawnFrom + 1] == pawn || board[square + pawnFrom - 1] == pawn) return true;

    for (int dFile = -1; dFile <= 1; ++dFile) {
        for (int dRow = -1; dRow <= 1; ++dRow) {
            if (board[square + dFile + 10 * dRow] == king) return true;
        }
    }

    const int file = FileOf(square);
    const int row = RowOf(square);
    for (const generator_detail::Jump& jump : kKnightJumps) {
        const int fromFile = file + jump.dFile;
        const int fromRow = row + jump.dRow;
        if (IsPlayingSquare(fromRow, fromFile) && board[SquareAt(fromRow, fromFile)] == knight) {
            return true;
        }
    }

    // The first piece along each line decides it; the frame is not empty, so every line ends.
    const auto firstAlong = [&](int step) {
        SquareIndex from = square + step;
        while (board[from] == piece::kEmpty) from += step;
        return board[from];
    };
    for (int step : kRookSteps) {
        const PieceCode first = firstAlong(step);
        if (first == rook || first == queen) return true;
    }
    for (int step : kBishopSteps) {
        const PieceCode first = firstAlong(step);
        if (first == bishop || first == queen) return true;
    }
    return false;
}

// Whether some square holding `code` is attacked by the other side, by SideAttacksSquare.
template <Side attacker>
inline bool SideAttacksCode(const Board& board, PieceCode code) {
    return ScanBoard([&](SquareIndex square) {
        return board[square] == code && SideAttacksSquare<attacker>(board, square);
    });
}

}  // namespace darv
