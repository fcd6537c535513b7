#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "rules/chess_position.h"
#include "rules/legal_moves.h"
#include "tools/darvuci/uci_move.h"

namespace darv {

// A chess position as the interface sees it is the rules' chess position: the board turned so
// that the side to move is the person (positive pieces, row 1 at the bottom), each side's rights
// seen from its own row 1, and the two move counters of the FEN text.
using UciPosition = ChessPosition;

struct UciError {
    std::string message;
};

// Whether Black's pieces stand at the bottom of the board, so squares are turned.
inline bool BoardIsTurned(const UciPosition& position) {
    return position.BoardIsTurned();
}

inline UciPosition StartPosition() {
    return ChessPosition::Standard();
}

// Reads a FEN text as PositionFromFen does.
std::variant<UciPosition, UciError> ParseFenPosition(std::string_view fen);

inline std::string ToFen(const UciPosition& position) {
    return position.Fen();
}

// The person's legal moves of the position in long algebraic notation.
inline UciMove UciMoveOf(const UciPosition& position, const HumanMove& move) {
    return position.ChessMoveOf(move);
}

// Makes a listed legal move: the rights and counters follow, and the board is turned so that
// the other side becomes the person.
inline void PlayHumanMove(UciPosition& position, const HumanMove& move) {
    position.Play(move);
}

// The legal move of the side to move that a long algebraic text names: a promotion without its
// letter is a queen, and the king taking its own rook ("e1h1") is castling. The error says
// whether the text is no move at all or a move the side may not make.
std::variant<HumanMove, UciError> FindUciMove(const UciPosition& position, std::string_view text);

// Makes the move FindUciMove finds; on refusal the position is left as it was.
std::optional<UciError> PlayUciMove(UciPosition& position, std::string_view text);

}  // namespace darv
