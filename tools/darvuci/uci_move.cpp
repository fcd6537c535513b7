/*
 * Translates moves between text, real squares and board coordinates, with files and ranks counted
 * from 1 to 8. Text is checked for its form only, not against a position, so "e2e5" passes.
 * Turning the board mirrors both coordinates, and the same formula turns them back, so ToBoardMove
 * and ToUciMove undo each other, except that the board move carries no promotion and ToUciMove
 * must be given it.
 */
#include "tools/darvuci/uci_move.h"

#include <cctype>

namespace darv {

namespace {

std::optional<ChessSquare> ParseSquare(char file, char rank) {
    if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return std::nullopt;
    // "e2" becomes file 5, rank 2.
    return ChessSquare{file - 'a' + 1, rank - '0'};
}

// With the board turned, e2 (5, 2) becomes (4, 7), and 9 minus each of these gives (5, 2) again.
std::int16_t Turn(int coordinate, bool turned) {
    return static_cast<std::int16_t>(turned ? 9 - coordinate : coordinate);
}

}  // namespace

std::optional<UciMove> ParseUciMove(std::string_view text) {
    if (text.size() != 4 && text.size() != 5) return std::nullopt;
    const std::optional<ChessSquare> from = ParseSquare(text[0], text[1]);
    const std::optional<ChessSquare> to = ParseSquare(text[2], text[3]);
    if (!from || !to) return std::nullopt;
    UciMove move{*from, *to, 0};
    if (text.size() == 5) {
        // Some chess programs write the promotion letter in capitals, as in standard notation.
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[4])));
        // PromotionCode gives 0 for a letter that names no promotion piece, so "e7e8k" is refused
        // here.
        if (PromotionCode(letter) == 0) return std::nullopt;
        move.promotion = letter;
    }
    return move;
}

std::string FormatUciMove(const UciMove& move) {
    std::string text = {
        static_cast<char>('a' + move.from.file - 1), static_cast<char>('0' + move.from.rank),
        static_cast<char>('a' + move.to.file - 1), static_cast<char>('0' + move.to.rank)};
    if (move.promotion != 0) text += move.promotion;
    return text;
}

Move ToBoardMove(const UciMove& move, bool turned) {
    return Move{Turn(move.from.file, turned), Turn(move.from.rank, turned),
                Turn(move.to.file, turned), Turn(move.to.rank, turned)};
}

UciMove ToUciMove(const Move& move, bool turned, char promotion) {
    return UciMove{ChessSquare{Turn(move.fromFile, turned), Turn(move.fromRow, turned)},
                   ChessSquare{Turn(move.toFile, turned), Turn(move.toRow, turned)}, promotion};
}

char PromotionLetter(PieceCode code) {
    switch (code) {
        case piece::kQueen:
            return 'q';
        case piece::kRook:
            return 'r';
        case piece::kBishop:
            return 'b';
        case piece::kKnight:
            return 'n';
        default:
            return 0;
    }
}

// The reverse of PromotionLetter. It knows lower case only, so a capital has to be lowered first,
// as ParseUciMove does.
PieceCode PromotionCode(char letter) {
    switch (letter) {
        case 'q':
            return piece::kQueen;
        case 'r':
            return piece::kRook;
        case 'b':
            return piece::kBishop;
        case 'n':
            return piece::kKnight;
        default:
            return 0;
    }
}

}  // namespace darv
