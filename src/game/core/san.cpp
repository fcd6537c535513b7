/*
 * Builds the text of a move without changing the position it is given. The piece, the capture and
 * the disambiguation are read from the board before the move, while the suffix comes from a copy
 * on which the move has been applied. The position passed in must therefore be the one in which
 * the move is still to be made.
 */
#include "game/core/san.h"

#include <cstdlib>

namespace darv {

namespace {

// The from-square's file, rank or both, when another piece of the kind may go to the target.
std::string Disambiguation(const ChessPosition& position, const ChessMove& move) {
    bool ambiguous = false;
    bool sameFile = false;
    bool sameRank = false;
    const char type = position.At(move.from).type;
    for (const ChessMove& other : position.LegalMoves()) {
        // A piece is not its own rival, so moves from the same square are passed over.
        if (other.to != move.to || other.from == move.from) continue;
        if (position.At(other.from).type != type) continue;
        ambiguous = true;
        sameFile = sameFile || FileOfSquare(other.from) == FileOfSquare(move.from);
        sameRank = sameRank || RankOfSquare(other.from) == RankOfSquare(move.from);
    }
    if (!ambiguous) return "";
    std::string from = SquareName(move.from);
    // Knights on b1 and f3 that both reach d2 differ in file, which gives Nbd2. Rooks on a1 and a5
    // going to a3 share the file, so the rank decides: R1a3.
    if (!sameFile) return from.substr(0, 1);
    if (!sameRank) return from.substr(1, 1);
    return from;
}

std::string MoveText(const ChessPosition& position, const ChessMove& move) {
    const ChessPiece piece = position.At(move.from);
    const int fileStep = FileOfSquare(move.to) - FileOfSquare(move.from);
    // An ordinary king move changes the file by one at most, so a step of two can only be
    // castling: +2 is the king's side, -2 the queen's side.
    if (piece.type == 'K' && std::abs(fileStep) == 2) return fileStep > 0 ? "O-O" : "O-O-O";
    const bool capture = !position.At(move.to).Empty();
    if (piece.type == 'P') {
        std::string text;
        // A pawn that changes its file takes, en passant when the square was empty.
        if (fileStep != 0) text = SquareName(move.from).substr(0, 1) + "x";
        text += SquareName(move.to);
        if (move.promotion != ' ') text += std::string("=") + move.promotion;
        return text;
    }
    return piece.type + Disambiguation(position, move) + (capture ? "x" : "") + SquareName(move.to);
}

}  // namespace

std::string SanOf(const ChessPosition& position, const ChessMove& move) {
    std::string text = MoveText(position, move);
    ChessPosition after = position;
    after.Apply(move);
    // Without check no suffix is added, even when the other side has no move left, so stalemate
    // stays unmarked.
    if (after.InCheck()) text += after.LegalMoves().empty() ? "#" : "+";
    return text;
}

}  // namespace darv
