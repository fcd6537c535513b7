/*
 * Converts moves between long algebraic text, real squares and the rules' board, which may be
 * turned. Text is parsed into a ChessMove with files and ranks from 1 to 8, ToBoardMove carries it
 * to board coordinates, and ToChessMove brings a board move back. No state is kept between calls,
 * so the caller must pass the same turned flag in both directions.
 */
#include "rules/chess_move.h"

#include <cctype>
#include <cstdlib>

namespace darv {

namespace {

std::optional<ChessSquare> ParseSquare(char file, char rank) {
    if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return std::nullopt;
    return ChessSquare{file - 'a' + 1, rank - '0'};
}

// Files and rows mirror alike, since 9 - x maps 1..8 onto 8..1: Black's e7e5 becomes file 4, row 2
// to file 4, row 4.
std::int16_t Turn(int coordinate, bool turned) {
    return static_cast<std::int16_t>(turned ? 9 - coordinate : coordinate);
}

}  // namespace

std::string SquareName(ChessSquare square) {
    return {static_cast<char>('a' + square.file - 1), static_cast<char>('0' + square.rank)};
}

std::optional<ChessMove> ParseLongAlgebraic(std::string_view text) {
    if (text.size() != 4 && text.size() != 5) return std::nullopt;
    // The length test above is what makes indexes 0 to 3 valid here.
    const std::optional<ChessSquare> from = ParseSquare(text[0], text[1]);
    const std::optional<ChessSquare> to = ParseSquare(text[2], text[3]);
    if (!from || !to) return std::nullopt;
    ChessMove move{*from, *to, 0};
    if (text.size() == 5) {
        // Some chess programs write the promotion letter in capitals, as in standard notation.
        if (PromotionCode(text[4]) == 0) return std::nullopt;
        move.promotion = static_cast<char>(std::tolower(static_cast<unsigned char>(text[4])));
    }
    return move;
}

std::string LongAlgebraic(const ChessMove& move) {
    std::string text = SquareName(move.from) + SquareName(move.to);
    if (move.promotion != 0) text += move.promotion;
    return text;
}

Move ToBoardMove(const ChessMove& move, bool turned) {
    return Move{Turn(move.from.file, turned), Turn(move.from.rank, turned),
                Turn(move.to.file, turned), Turn(move.to.rank, turned)};
}

ChessMove ToChessMove(const Move& move, bool turned, char promotion) {
    return ChessMove{ChessSquare{Turn(move.fromFile, turned), Turn(move.fromRow, turned)},
                     ChessSquare{Turn(move.toFile, turned), Turn(move.toRow, turned)}, promotion};
}

char PromotionLetter(PieceCode code) {
    // The sign is dropped first, so a code of either side gives the same letter; pawn and king
    // give 0 because no pawn may become either.
    const PieceCode kind = static_cast<PieceCode>(std::abs(code));
    if (kind == piece::kPawn || kind == piece::kKing) return 0;
    const char letter = KindLetter(kind);
    return letter == ' ' ? char{0} : static_cast<char>(std::tolower(letter));
}

PieceCode PromotionCode(char letter) {
    const PieceCode kind = KindOfLetter(letter);
    return kind == piece::kPawn || kind == piece::kKing ? PieceCode{0} : kind;
}

}  // namespace darv
