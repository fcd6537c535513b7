/*
 * Decides check, mate and stalemate for both sides. Mate combines two answers, whether the king is
 * reached and whether a legal move exists, and Decide turns them into the verdict.
 */
#include "rules/check.h"

#include <cassert>

#include "rules/generators.h"
#include "rules/legal_moves.h"
#include "rules/position.h"
#include "rules/validation.h"

namespace darv {

bool SpotCheckOnComputer(const Board& board) {
    return HumanReachesComputerKing(board);
}

bool SpotCheckOnHuman(const Board& board, ShownBoard& shown) {
    // The copy comes first and does not depend on the result, so shown is up to date with or
    // without check.
    CopyBoardToShown(board, shown);
    return ComputerReachesHumanKing(board);
}

bool ComputerPieceGivesCheck(const Board& board, SquareIndex square) {
    bool hit = false;
    // The generator calls back for each target, so the hit is gathered with |=; a plain assignment
    // would let a later target erase it.
    GenerateComputerPieceMoves(board, square,
                               [&](SquareIndex target) { hit |= board[target] == piece::kKing; });
    return hit;
}

bool HumanPieceGivesCheck(const Board& board, SquareIndex square) {
    bool hit = false;
    GenerateHumanPieceMoves(board, square,
                            [&](SquareIndex target) { hit |= board[target] == -piece::kKing; });
    return hit;
}

namespace {

// A legal move settles it even in check; only without one does check separate mate from stalemate.
MateVerdict Decide(bool inCheck, bool hasLegalMove) {
    if (hasLegalMove) return MateVerdict::HasWayOut;
    return inCheck ? MateVerdict::Mated : MateVerdict::Stalemated;
}

}  // namespace

MateVerdict DecideComputerMate(const Board& board, const MoveRights& rights) {
    // En passant is looked for only when no generated move is legal, so a side whose one move is
    // that capture is not mated.
    const bool hasMove = ComputerHasGeneratedLegalMove(board) ||
                         FindComputerEnPassant(board, rights.humanDoubleStepFile).has_value();
    return Decide(HumanReachesComputerKing(board), hasMove);
}

MateVerdict DecideHumanMate(const Board& board, const MoveRights& rights) {
    return DecideMate(board, HumanMoveRulesOf(rights));
}

MateVerdict DecideMate(const Board& board, const HumanMoveRules& rules) {
    return Decide(ComputerReachesHumanKing(board), HumanHasLegalMove(board, rules));
}

bool PromoteComputerPawn(Board& board, ShownBoard& shown, SquareIndex square) {
    // The queen must stand on the board before the check test, which generates moves from this
    // square.
    board[square] = -piece::kQueen;
    shown.At(RowOf(square), FileOf(square)) = -piece::kQueen;
    assert(BoardIsConsistent(board));
    return ComputerPieceGivesCheck(board, square);
}

}  // namespace darv
