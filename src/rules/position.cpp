/*
 * Sets up, turns, copies and checks board positions. Codes are positive for the person and
 * negative for the computer, so changing sides means moving each piece to 9 minus its row and file
 * and negating its code. RotateBoard does this in place by way of the shown board, while
 * TurnedBoard returns a copy. Moves and en passant files have to be turned separately to match,
 * with Mirrored and TurnEnPassantFiles.
 */
#include "rules/position.h"

#include <cassert>
#include <cstdlib>

namespace darv {

namespace {

// Rows 8 down to 1, files 1..8 within each row: the person as White.
constexpr PieceCode kStartingTable[64] = {
    -7, -4, -5, -9, -20, -5, -4, -7,  //
    -2, -2, -2, -2, -2,  -2, -2, -2,  //
    1,  1,  1,  1,  1,   1,  1,  1,   //
    1,  1,  1,  1,  1,   1,  1,  1,   //
    1,  1,  1,  1,  1,   1,  1,  1,   //
    1,  1,  1,  1,  1,   1,  1,  1,   //
    2,  2,  2,  2,  2,   2,  2,  2,   //
    7,  4,  5,  9,  20,  5,  4,  7,
};

}  // namespace

bool IsPieceTableCode(PieceCode code) {
    switch (std::abs(code)) {
        case piece::kPawn:
        case piece::kKnight:
        case piece::kBishop:
        case piece::kRook:
        case piece::kQueen:
        case piece::kKing:
            return true;
        default:
            // The empty code is accepted only with its own sign, unlike the pieces, whose sign abs
            // removes above, so a turn must not negate it.
            return code == piece::kEmpty;
    }
}

void SetUpInitialPosition(Board& board) {
    int next = 0;
    for (int row = 8; row >= 1; --row) {
        // The table is read in its printed order: entry 0 goes to row 8, file 1, and entry 60, the
        // king's 20, to row 1, file 5.
        for (int file = 1; file <= 8; ++file) board.At(row, file) = kStartingTable[next++];
    }
}

// Exchanges king and queen on both back rows by plain overwriting, so it expects the board as
// SetUpInitialPosition leaves it.
void MakeHumanBlack(Board& board) {
    board.At(1, 4) = piece::kKing;
    board.At(1, 5) = piece::kQueen;
    board.At(8, 4) = -piece::kKing;
    board.At(8, 5) = -piece::kQueen;
}

void FindHumanKing(const Board& board, std::int16_t& humanKingFile, std::int16_t& humanKingRow) {
    for (int file = 1; file <= 8; ++file) {
        for (int row = 1; row <= 8; ++row) {
            if (board.At(row, file) == piece::kKing) {
                humanKingFile = static_cast<std::int16_t>(file);
                humanKingRow = static_cast<std::int16_t>(row);
            }
        }
    }
}

void RotateBoard(Board& board, ShownBoard& shown) {
    for (int file = 1; file <= 8; ++file) {
        for (int row = 1; row <= 8; ++row) {
            const PieceCode code = board.At(row, file);
            // The result is built in shown, since writing into board would overwrite squares still
            // to be read. A rook 7 on row 1, file 1 becomes -7 on row 8, file 8.
            shown.At(9 - row, 9 - file) =
                code == piece::kEmpty ? piece::kEmpty : static_cast<PieceCode>(-code);
        }
    }
    RestoreBoardFromShown(board, shown);
    assert(BoardIsConsistent(board));
}

Move Mirrored(const Move& move) {
    auto mirror = [](std::int16_t x) { return static_cast<std::int16_t>(9 - x); };
    return {mirror(move.fromFile), mirror(move.fromRow), mirror(move.toFile), mirror(move.toRow)};
}

SquareIndex Mirrored(SquareIndex square) {
    return SquareAt(9 - RowOf(square), 9 - FileOf(square));
}

Board TurnedBoard(const Board& board) {
    // The copy brings the frame along; the loop then rewrites all 64 playing squares.
    Board turned = board;
    for (int file = 1; file <= 8; ++file) {
        for (int row = 1; row <= 8; ++row) {
            const PieceCode code = board.At(row, file);
            turned.At(9 - row, 9 - file) =
                code == piece::kEmpty ? piece::kEmpty : static_cast<PieceCode>(-code);
        }
    }
    return turned;
}

void RestoreBoardFromShown(Board& board, const ShownBoard& shown) {
    for (int row = 1; row <= 8; ++row) {
        for (int file = 1; file <= 8; ++file) board.At(row, file) = shown.At(row, file);
    }
}

void TurnEnPassantFiles(MoveRights& rights) {
    auto turned = [](std::int16_t file) {
        return file == 0 ? std::int16_t{0} : static_cast<std::int16_t>(9 - file);
    };
    // Saved first because the next line overwrites it. An enPassantFile of 3 with a
    // humanDoubleStepFile of 0 turns into 0 and 6; 0 means no double step and stays 0.
    const std::int16_t computerStep = rights.enPassantFile;
    rights.enPassantFile = turned(rights.humanDoubleStepFile);
    rights.humanDoubleStepFile = turned(computerStep);
}

bool SameSquares(const Board& board, const ShownBoard& shown) {
    for (int row = 1; row <= 8; ++row) {
        for (int file = 1; file <= 8; ++file) {
            if (shown.At(row, file) != board.At(row, file)) return false;
        }
    }
    return true;
}

void CopyBoardToShown(const Board& board, ShownBoard& shown) {
    for (int row = 1; row <= 8; ++row) {
        for (int file = 1; file <= 8; ++file) shown.At(row, file) = board.At(row, file);
    }
}

bool BoardIsConsistent(const Board& board) {
    for (int row = 0; row <= 9; ++row) {
        for (int file = 0; file <= 9; ++file) {
            const PieceCode code = board.At(row, file);
            if (!IsPlayingSquare(row, file)) {
                if (code != piece::kBorder) return false;
            } else if (!IsPieceTableCode(code)) {
                return false;
            }
        }
    }
    return true;
}

Board EmptyBoard() {
    Board board;
    for (int row = 1; row <= 8; ++row) {
        for (int file = 1; file <= 8; ++file) board.At(row, file) = piece::kEmpty;
    }
    return board;
}

}  // namespace darv
