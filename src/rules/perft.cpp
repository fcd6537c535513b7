#include "rules/perft.h"

#include "rules/legal_moves.h"
#include "rules/position.h"

namespace darv {

namespace {

// The rights of both sides after the mover's move, each in its own orientation; the other side
// will see the mover's corner squares (8, 1) and (8, 8) as its own (1, 8) and (1, 1).
void UpdateRights(const Board& before, const HumanMove& move, HumanMoveRules& mover,
                  HumanMoveRules& other) {
    const Move& m = move.move;
    const PieceCode moving = before.At(m.fromRow, m.fromFile);
    if (moving == piece::kKing) mover.kingMoved = true;
    if (m.fromRow == 1 && m.fromFile == 1) mover.rookFile1Moved = true;
    if (m.fromRow == 1 && m.fromFile == 8) mover.rookFile8Moved = true;
    if (m.toRow == 8 && m.toFile == 1) other.rookFile8Moved = true;
    if (m.toRow == 8 && m.toFile == 8) other.rookFile1Moved = true;

    const bool doubleStep = moving == piece::kPawn && m.fromRow == 2 && m.toRow == 4;
    other.enPassantFile = doubleStep ? 9 - m.toFile : 0;
    mover.enPassantFile = 0;
}

}  // namespace

std::uint64_t Perft(const Board& board, const HumanMoveRules& mover, const HumanMoveRules& other,
                    int depth) {
    if (depth == 0) return 1;
    // The last ply counts the legal moves without making them.
    if (depth == 1) return CountHumanLegalMoves(board, mover);
    const HumanMoveList moves = ListHumanLegalMoves(board, mover);

    std::uint64_t count = 0;
    ShownBoard work;
    for (const HumanMove& move : moves) {
        Board next = board;
        ApplyHumanMove(next, move);
        HumanMoveRules nextMover = mover;
        HumanMoveRules nextOther = other;
        UpdateRights(board, move, nextMover, nextOther);
        RotateBoard(next, work);
        count += Perft(next, nextOther, nextMover, depth - 1);
    }
    return count;
}

}  // namespace darv
