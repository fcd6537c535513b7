/*
 * Reads positions and moves from text, and lets a move be played only if it is among the legal
 * ones. FindUciMove turns the text into board coordinates and looks for it in the list of legal
 * moves; PlayUciMove plays the entry found there, not the squares as parsed.
 */
#include "tools/darvuci/uci_position.h"

#include <utility>

namespace darv {

std::variant<UciPosition, UciError> ParseFenPosition(std::string_view fen) {
    auto read = PositionFromFen(fen);
    if (auto* error = std::get_if<std::string>(&read)) return UciError{std::move(*error)};
    return std::get<ChessPosition>(read);
}

std::variant<HumanMove, UciError> FindUciMove(const UciPosition& position, std::string_view text) {
    const std::optional<UciMove> parsed = ParseUciMove(text);
    if (!parsed) return UciError{"bad move text"};

    Move wanted = ToBoardMove(*parsed, BoardIsTurned(position));
    const Board& board = position.fen.board;
    // The king taking its own rook is how Chess960 writes castling; some programs send it for
    // ordinary chess too. It means the king's two-square step towards that rook.
    const bool kingTakesRook = board.At(wanted.fromRow, wanted.fromFile) == piece::kKing &&
                               board.At(wanted.toRow, wanted.toFile) == piece::kRook &&
                               wanted.fromRow == 1 && wanted.toRow == 1;
    if (kingTakesRook) {
        // e1h1 runs from file 5 towards 8 and becomes file 7; e1a1 becomes file 3. On a turned
        // board e8h8 runs from file 4 to 1 and becomes 2, which is g8.
        wanted.toFile =
            static_cast<std::int16_t>(wanted.fromFile + (wanted.toFile > wanted.fromFile ? 2 : -2));
    }
    // Compared with promotion moves only; several entries of the list can share the same squares
    // and differ just in the piece.
    const PieceCode wantedPromotion =
        parsed->promotion == 0 ? piece::kQueen : PromotionCode(parsed->promotion);
    for (const HumanMove& move : ListHumanLegalMoves(board, position.fen.mover)) {
        if (move.move != wanted) continue;
        if (move.promotion != 0 && move.promotion != wantedPromotion) continue;
        // A letter on a move that promotes nothing, as in "e2e4q", makes the text an illegal move
        // instead of being ignored.
        if (move.promotion == 0 && parsed->promotion != 0) break;
        return move;
    }
    return UciError{kingTakesRook ? "castling not allowed" : "illegal move"};
}

std::optional<UciError> PlayUciMove(UciPosition& position, std::string_view text) {
    const auto found = FindUciMove(position, text);
    if (const UciError* error = std::get_if<UciError>(&found)) return *error;
    PlayHumanMove(position, std::get<HumanMove>(found));
    return std::nullopt;
}

}  // namespace darv
