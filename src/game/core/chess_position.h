#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/board.h"

namespace darv {

// The game record's own view of a position: the chess board as a chess program knows it, with
// White and Black, the squares a1 to h8 and both sides' castling rights. The game's Board knows
// only the person's and the computer's pieces in screen orientation; the record must name the
// real squares, whichever colour the person plays, so it keeps a position of its own and
// applies the moves to it.
enum class Side { White, Black };

constexpr Side OtherSide(Side side) {
    return side == Side::White ? Side::Black : Side::White;
}

// A square as index rank * 8 + file, a1 = 0, h1 = 7, a8 = 56.
using ChessSquare = int;

constexpr ChessSquare ChessSquareAt(int file, int rank) {
    return rank * 8 + file;
}
constexpr int FileOfSquare(ChessSquare square) {
    return square % 8;
}
constexpr int RankOfSquare(ChessSquare square) {
    return square / 8;
}
// "e4" for the square.
std::string SquareName(ChessSquare square);

// One square's content: a piece letter P N B R Q K, or ' ' for an empty square.
struct ChessPiece {
    char type = ' ';
    Side side = Side::White;
    bool Empty() const { return type == ' '; }
    friend bool operator==(const ChessPiece&, const ChessPiece&) = default;
};

// A move as its squares say it; promotion is the letter of the new piece, or ' '.
struct ChessMove {
    ChessSquare from = 0;
    ChessSquare to = 0;
    char promotion = ' ';
    friend bool operator==(const ChessMove&, const ChessMove&) = default;
};

class ChessPosition {
public:
    // The starting position, White to move, every castling right.
    static ChessPosition Standard();
    // The position on the game's board as the screen shows it: the person's pieces positive,
    // White when humanColour is +1; with the person as Black the board is turned, so screen
    // file 1 is the h-file and screen row 1 the eighth rank. A side may castle where its king
    // and rook stand on their home squares; no en passant is offered.
    static ChessPosition FromScreen(const Board& board, int humanColour, Side toMove);

    const ChessPiece& At(ChessSquare square) const { return squares_[square]; }
    Side ToMove() const { return toMove_; }
    int FullMoveNumber() const { return fullMove_; }

    // Every legal move of the side to move; a side without a king is never in check.
    std::vector<ChessMove> LegalMoves() const;
    bool InCheck() const;
    // Makes the move as the game made it, without asking whether it is legal: a king's step of
    // two files castles, a pawn's diagonal step onto an empty square takes en passant.
    void Apply(const ChessMove& move);

    // The same pieces with this side to move, castling rights wherever king and rook stand at
    // home and no en passant: where a record goes on after a move that its own position does
    // not allow (one side moving twice in a row, a castling that the game's rights allow).
    ChessPosition Resumed(Side toMove) const;

    // The position's FEN text.
    std::string Fen() const;
    // The position a FEN text as Fen writes it describes; nothing for a text of another shape.
    static std::optional<ChessPosition> FromFen(std::string_view fen);
    // The same pieces on the same squares with the same side to move.
    bool SamePlacement(const ChessPosition& other) const {
        return squares_ == other.squares_ && toMove_ == other.toMove_;
    }

private:
    bool Attacked(ChessSquare square, Side by) const;
    void AddPseudoLegalMoves(ChessSquare from, std::vector<ChessMove>& moves) const;
    void AddCastlings(std::vector<ChessMove>& moves) const;
    bool LeavesOwnKingSafe(const ChessMove& move) const;
    void SetCastlingFromHomeSquares();

    std::array<ChessPiece, 64> squares_{};
    Side toMove_ = Side::White;
    // White's king side, White's queen side, Black's king side, Black's queen side.
    std::array<bool, 4> castling_{};
    ChessSquare enPassant_ = -1;  // the square a pawn passed over in the last move
    int halfMoveClock_ = 0;
    int fullMove_ = 1;
};

}  // namespace darv
