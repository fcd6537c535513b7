#pragma once

#include "rules/board.h"

namespace darv {

// The move generators. A generator builds no list: for every candidate target square of the
// piece on the origin it calls visit(target), a SquareIndex. The visitor is a template
// parameter, so each kind of scan gets its own inlined generator without indirect calls.
//
// A visitor may change the board while it runs (a candidate move made and scanned) but must
// leave it as it found it before returning. The stop of a sliding line (lineBlocked) is a local
// of the generator, so nested scans never disturb it.
//
// The visiting order below decides the computer's tie-breaks and must not change.

enum class Side { Human, Computer };

namespace generator_detail {

template <Side side>
constexpr bool IsOwn(PieceCode code) {
    return side == Side::Human ? IsHumanPiece(code) : IsComputerPiece(code);
}

template <Side side>
constexpr bool IsOpponent(PieceCode code) {
    return side == Side::Human ? IsComputerPiece(code) : IsHumanPiece(code);
}

// One line of a rook, bishop or queen: empty squares are visited and the line goes on; the
// frame or an own piece ends it without a visit; an opponent's piece is visited and ends it.
template <Side side, class Visitor>
inline void SlideLine(const Board& board, SquareIndex origin, int step, Visitor& visit) {
    for (SquareIndex target = origin + step;; target += step) {
        const PieceCode code = board[target];
        if (code == piece::kEmpty) {
            visit(target);
            continue;
        }
        if (code != piece::kBorder && IsOpponent<side>(code)) visit(target);
        return;
    }
}

template <Side side, class Visitor>
inline void LeapStep(const Board& board, SquareIndex target, Visitor& visit) {
    if (!IsOwn<side>(board[target])) visit(target);
}

// Rook: files up, files down, rows up, rows down.
inline constexpr int kRookSteps[4] = {1, -1, 10, -10};
// Bishop: (+1,+1), (-1,-1), (-1,+1), (+1,-1) as (file, row).
inline constexpr int kBishopSteps[4] = {11, -11, 9, -9};

struct Jump {
    int dFile;
    int dRow;
};
inline constexpr Jump kKnightJumps[8] = {{2, 1},  {2, -1},  {-2, -1}, {-2, 1},
                                         {-1, 2}, {-1, -2}, {1, -2},  {1, 2}};

template <Side side, class Visitor>
inline void Slides(const Board& board, SquareIndex origin, const int (&steps)[4], Visitor& visit) {
    for (int step : steps) SlideLine<side>(board, origin, step, visit);
}

template <Side side, class Visitor>
inline void KnightMoves(const Board& board, SquareIndex origin, Visitor& visit) {
    const int file = FileOf(origin);
    const int row = RowOf(origin);
    for (const Jump& jump : kKnightJumps) {
        const int targetFile = file + jump.dFile;
        const int targetRow = row + jump.dRow;
        if (IsPlayingSquare(targetRow, targetFile)) {
            LeapStep<side>(board, SquareAt(targetRow, targetFile), visit);
        }
    }
}

// Files -1..+1 outer, rows -1..+1 inner; the own square is discarded as an own piece.
template <Side side, class Visitor>
inline void KingMoves(const Board& board, SquareIndex origin, Visitor& visit) {
    for (int dFile = -1; dFile <= 1; ++dFile) {
        for (int dRow = -1; dRow <= 1; ++dRow) {
            const SquareIndex target = origin + dFile + 10 * dRow;
            if (board[target] != piece::kBorder) LeapStep<side>(board, target, visit);
        }
    }
}

template <class Visitor>
inline void HumanPawnMoves(const Board& board, SquareIndex origin, Visitor& visit) {
    const SquareIndex oneUp = origin + 10;
    if (board[oneUp] == piece::kEmpty) {
        visit(oneUp);
        if (RowOf(origin) <= 2 && board[oneUp + 10] == piece::kEmpty) visit(oneUp + 10);
    }
    if (IsComputerPiece(board[origin + 11])) visit(origin + 11);
    if (IsComputerPiece(board[origin + 9])) visit(origin + 9);
}

template <class Visitor>
inline void ComputerPawnMoves(const Board& board, SquareIndex origin, Visitor& visit) {
    const SquareIndex oneDown = origin - 10;
    if (board[oneDown] == piece::kEmpty) {
        visit(oneDown);
        if (RowOf(origin) >= 7 && board[oneDown - 10] == piece::kEmpty) visit(oneDown - 10);
    }
    if (IsHumanPiece(board[origin - 11])) visit(origin - 11);
    if (IsHumanPiece(board[origin - 9])) visit(origin - 9);
}

template <Side side, class Visitor>
inline void PieceMoves(const Board& board, SquareIndex origin, PieceCode magnitude,
                       Visitor& visit) {
    switch (magnitude) {
        case piece::kPawn:
            if constexpr (side == Side::Human) {
                HumanPawnMoves(board, origin, visit);
            } else {
                ComputerPawnMoves(board, origin, visit);
            }
            return;
        case piece::kKnight:
            KnightMoves<side>(board, origin, visit);
            return;
        case piece::kBishop:
            Slides<side>(board, origin, kBishopSteps, visit);
            return;
        case piece::kRook:
            Slides<side>(board, origin, kRookSteps, visit);
            return;
        case piece::kQueen:
            Slides<side>(board, origin, kBishopSteps, visit);
            Slides<side>(board, origin, kRookSteps, visit);
            return;
        case piece::kKing:
            KingMoves<side>(board, origin, visit);
            return;
        default:
            return;
    }
}

}  // namespace generator_detail

// For the person's piece (code > 1) on origin; pawns move towards row 8. No castling, no en
// passant, no promotion: validation handles those. The search ticks the move clock itself
// before every call, so this stays free of hooks.
template <class Visitor>
inline void GenerateHumanPieceMoves(const Board& board, SquareIndex origin, Visitor&& visit) {
    generator_detail::PieceMoves<Side::Human>(board, origin, board[origin], visit);
}

// For the computer's piece (code < 0) on origin; pawns move towards row 1.
template <class Visitor>
inline void GenerateComputerPieceMoves(const Board& board, SquareIndex origin, Visitor&& visit) {
    generator_detail::PieceMoves<Side::Computer>(board, origin,
                                                 static_cast<PieceCode>(-board[origin]), visit);
}

template <Side side, class Visitor>
inline void GeneratePieceMoves(const Board& board, SquareIndex origin, Visitor&& visit) {
    if constexpr (side == Side::Human) {
        GenerateHumanPieceMoves(board, origin, visit);
    } else {
        GenerateComputerPieceMoves(board, origin, visit);
    }
}

// Calls action(square) for every square in scan order: files 1..8 outer, rows 1..8 inner.
// The action returns true to stop the scan.
template <class Action>
inline bool ScanBoard(Action&& action) {
    for (int file = 1; file <= 8; ++file) {
        for (int row = 1; row <= 8; ++row) {
            if (action(SquareAt(row, file))) return true;
        }
    }
    return false;
}

}  // namespace darv
