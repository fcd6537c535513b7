#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "rules/board.h"
#include "rules/move.h"
#include "rules/validation.h"

namespace darv {

// One legal move of the person: the squares, its kind, and for a pawn reaching row 8 the code
// it is promoted to (0 for every other move).
struct HumanMove {
    Move move;
    MoveKind kind = MoveKind::Normal;
    PieceCode promotion = 0;
    friend bool operator==(const HumanMove&, const HumanMove&) = default;
};

// A fixed-capacity list (no position has more than 218 legal moves).
struct HumanMoveList {
    std::array<HumanMove, 256> moves{};
    std::size_t size = 0;

    const HumanMove* begin() const { return moves.data(); }
    const HumanMove* end() const { return moves.data() + size; }
};

// Every move that ValidateHumanMove would accept, in scan order of the from-squares and
// generation order of the targets; castling and en passant after the generated targets of
// their piece; a promotion once for each of queen, rook, bishop and knight.
HumanMoveList ListHumanLegalMoves(const Board& board, const HumanMoveRules& rules);

bool HumanHasLegalMove(const Board& board, const HumanMoveRules& rules);

// The size of ListHumanLegalMoves, counted without making the list (the last ply of perft).
std::size_t CountHumanLegalMoves(const Board& board, const HumanMoveRules& rules);

// Makes a listed move completely: castling rook, en passant pawn removed, promotion placed.
void ApplyHumanMove(Board& board, const HumanMove& move);

// Whether the computer has a move of its generators that keeps its king unattacked.
bool ComputerHasGeneratedLegalMove(const Board& board);

// The computer's en passant capture of the person's pawn that has just stepped from row 2 to
// row 4 on humanDoubleStepFile, if one keeps the computer's king unattacked (the left-hand
// capturer first). The computer plays it only when it has no other legal move.
std::optional<Move> FindComputerEnPassant(const Board& board, int humanDoubleStepFile);

}  // namespace darv
