/*
 * Decides whether the person's move stands and, when it does, makes it on the board passed in.
 * Both CheckHumanMove forms gather a PositionBeforeMove and hand it to CheckHumanMoveIn, which
 * tries the piece's own pattern, then castling, then en passant, and last plays the move to see
 * whether a king is left attacked. The board doubles as working space, because the attack tests
 * need the pieces really standing there, so whatever a test changes has to be put back.
 * ValidateHumanMove adds the update of the rights, and RemoveEnPassantPawn finishes an en passant
 * capture later.
 */
#include "rules/validation.h"

#include <array>
#include <cassert>
#include <cstdlib>

#include "rules/attacks.h"
#include "rules/castling.h"
#include "rules/generators.h"
#include "rules/move_check.h"
#include "rules/position.h"

namespace darv {

namespace {

// Castling and en passant never match here: the king's generator goes one square, and the pawn's
// visits a diagonal only when an opponent stands on it. CheckHumanMoveIn therefore tries both
// after this fails.
bool PatternMatches(const Board& board, SquareIndex from, SquareIndex to) {
    bool found = false;
    GenerateHumanPieceMoves(board, from, [&](SquareIndex target) { found |= target == to; });
    return found;
}

bool IsCastlingAttempt(const Board& board, const Move& move) {
    return board.At(move.fromRow, move.fromFile) == piece::kKing && move.fromRow == 1 &&
           move.toRow == 1 && std::abs(move.fromFile - move.toFile) == 2;
}

// The computer's pawn must really stand beside the capturing pawn: a position set up in the
// board editor keeps the en passant file of the last move whatever it put there.
bool IsEnPassant(const Board& board, const HumanMoveRules& rules, const Move& move) {
    // With enPassantFile 4, a pawn on row 5, file 5 may go to the empty square on row 6, file 4,
    // if a computer pawn stands on row 5, file 4. A file of 0 matches nothing, since the caller
    // has already checked that the target is a playing square.
    return board.At(move.fromRow, move.fromFile) == piece::kPawn && move.fromRow == 5 &&
           move.toRow == 6 && board.At(move.toRow, move.toFile) == piece::kEmpty &&
           std::abs(move.fromFile - move.toFile) == 1 && move.toFile == rules.enPassantFile &&
           board.At(move.fromRow, move.toFile) == -piece::kPawn;
}

MoveVerdict Refused(RefusalReason reason) {
    MoveVerdict verdict;
    verdict.reason = reason;
    return verdict;
}

MoveVerdict TryCastling(Board& board, const HumanMoveRules& rules, const Move& move) {
    const CastlingCase* castling = FindCastlingCase(move.fromFile, move.toFile);
    if (castling == nullptr) return Refused(RefusalReason::Illegal);

    bool inPlace = board.At(1, castling->rookFile) == piece::kRook;
    for (int i = 0; i < castling->emptyCount; ++i) {
        inPlace &= board.At(1, castling->emptyFiles[i]) == piece::kEmpty;
    }
    if (!inPlace) return Refused(RefusalReason::Illegal);

    // Asked only once king, rook and empty squares are in place, so the message about a moved
    // piece appears only for a castling that otherwise looks possible.
    const bool rookMoved = castling->usesRookFile8 ? rules.rookFile8Moved : rules.rookFile1Moved;
    if (rules.kingMoved || rookMoved) return Refused(RefusalReason::CastlingPieceMoved);

    // Kings on every tested square: a computer piece reaching any of them forbids the castling.
    std::array<PieceCode, 10> rowOne{};
    for (int file = 0; file <= 9; ++file) rowOne[file] = board.At(1, file);
    for (int file : castling->testedFiles) board.At(1, file) = piece::kKing;
    // The king on its own square is still there and counts too, so castling out of check is
    // refused with the same reason.
    const bool attacked = ComputerReachesHumanKing(board);
    // The row goes back before the verdict is used: a refusal must leave no extra kings, and
    // WriteCastlingResult must start from the real row.
    for (int file = 0; file <= 9; ++file) board.At(1, file) = rowOne[file];
    if (attacked) return Refused(RefusalReason::CastlingThroughCheck);

    WriteCastlingResult(board, *castling);
    MoveVerdict verdict;
    verdict.accepted = true;
    verdict.kind = MoveKind::Castling;
    return verdict;
}

}  // namespace

HumanMoveRules HumanMoveRulesOf(const MoveRights& rights) {
    HumanMoveRules rules;
    rules.kingMoved = rights.humanKingMoved;
    rules.rookFile1Moved = rights.humanRookFile1Moved;
    rules.rookFile8Moved = rights.humanRookFile8Moved;
    rules.enPassantFile = rights.enPassantFile;
    return rules;
}

bool PositiveSideInCheck(const Board& board) {
    return SideAttacksCode<Side::Computer>(board, piece::kKing);
}

bool ComputerReachesHumanKing(const Board& board) {
    return PositiveSideInCheck(board);
}

bool HumanReachesComputerKing(const Board& board) {
    return SideAttacksCode<Side::Human>(board, -piece::kKing);
}

PositionBeforeMove LookAtPosition(const Board& board) {
    PositionBeforeMove position;
    position.computerKingAttacked = HumanReachesComputerKing(board);
    ScanBoard([&](SquareIndex square) {
        // Counts however many kings the board holds. With none, the king safety loop in
        // CheckHumanMoveIn has nothing to test and refuses no move.
        if (board[square] == piece::kKing) position.humanKings[position.humanKingCount++] = square;
        return false;
    });
    return position;
}

MoveVerdict CheckHumanMove(Board& board, const HumanMoveRules& rules, const Move& move) {
    return CheckHumanMoveIn(board, rules, move, LookAtPosition(board), false);
}

MoveVerdict CheckHumanMove(Board& board, const HumanMoveRules& rules, const Move& move,
                           bool computerKingAttacked) {
    PositionBeforeMove position = LookAtPosition(board);
    // The caller's answer replaces the one just found, so it must belong to this same board before
    // the move.
    position.computerKingAttacked = computerKingAttacked;
    return CheckHumanMoveIn(board, rules, move, position, false);
}

// `position` must describe the board as it stands on entry. With `generated` true the pattern,
// castling and en passant tests are all skipped, so it suits only moves that came from the piece's
// generator.
MoveVerdict CheckHumanMoveIn(Board& board, const HumanMoveRules& rules, const Move& move,
                             const PositionBeforeMove& position, bool generated) {
    const SquareIndex from = SquareAt(move.fromRow, move.fromFile);
    const SquareIndex to = SquareAt(move.toRow, move.toFile);
    if (!IsHumanPiece(board[from]) || !IsPlayingSquare(move.toRow, move.toFile)) {
        return Refused(RefusalReason::Illegal);
    }
    // No king is ever taken: a king standing where a piece could go ends no game, it makes the
    // move illegal.
    if (board[to] == -piece::kKing) return Refused(RefusalReason::Illegal);

    MoveVerdict verdict;
    if (!generated && !PatternMatches(board, from, to)) {
        if (IsCastlingAttempt(board, move)) {
            // An accepted castling has already moved king and rook, so undoing it takes a copy of
            // the whole board.
            const Board before = board;
            const MoveVerdict castling = TryCastling(board, rules, move);
            if (castling.accepted && position.computerKingAttacked &&
                HumanReachesComputerKing(board)) {
                board = before;
                return Refused(RefusalReason::Illegal);
            }
            return castling;
        }
        if (!IsEnPassant(board, rules, move)) return Refused(RefusalReason::Illegal);
        verdict.kind = MoveKind::EnPassant;
        // One row is ten squares, so this is the target's file one row back: row 5 for a target on
        // row 6.
        verdict.enPassantPawnSquare = to - 10;
    }

    // King safety: the move made, each of the person's kings looked at from its square. The
    // pawn taken en passant is lifted for the test, since taking it may be what ends a check.
    const PieceCode moving = board[from];
    const PieceCode captured = board[to];
    board[to] = moving;
    board[from] = piece::kEmpty;
    const bool enPassant = verdict.kind == MoveKind::EnPassant;
    const PieceCode takenPawn = enPassant ? board[verdict.enPassantPawnSquare] : piece::kEmpty;
    if (enPassant) board[verdict.enPassantPawnSquare] = piece::kEmpty;
    bool kingAttacked = false;
    for (int i = 0; i < position.humanKingCount && !kingAttacked; ++i) {
        // The king squares were noted before the move; a king that has just moved must be looked
        // at on its new square.
        const SquareIndex king = position.humanKings[i] == from ? to : position.humanKings[i];
        kingAttacked = SideAttacksSquare<Side::Computer>(board, king);
    }
    const bool attackOnComputerKingStands =
        position.computerKingAttacked && !kingAttacked && HumanReachesComputerKing(board);
    // Put back whatever the outcome: a refusal restores the whole board, and an acceptance leaves
    // this pawn for RemoveEnPassantPawn.
    if (enPassant) board[verdict.enPassantPawnSquare] = takenPawn;
    if (kingAttacked || attackOnComputerKingStands) {
        board[from] = moving;
        board[to] = captured;
        return Refused(kingAttacked ? RefusalReason::KingLeftInCheck : RefusalReason::Illegal);
    }

    verdict.accepted = true;
    verdict.promotionPending = moving == piece::kPawn && move.toRow == 8;
    return verdict;
}

MoveVerdict ValidateHumanMove(Board& board, MoveRights& rights, const Move& move) {
    // Read before the check, because an accepted move empties the from-square.
    const bool wasPawn = board.At(move.fromRow, move.fromFile) == piece::kPawn;

    const MoveVerdict verdict = CheckHumanMove(board, HumanMoveRulesOf(rights), move);
    if (!verdict.accepted) return verdict;
    assert(BoardIsConsistent(board));

    if (verdict.kind != MoveKind::Castling) {
        if (board.At(move.toRow, move.toFile) == piece::kKing) {
            rights.humanKingMoved = true;
        } else if (move.fromRow == 1 && move.fromFile == 1) {
            // The corner flags go by the square left, not by the piece that leaves it.
            rights.humanRookFile1Moved = true;
        } else if (move.fromRow == 1 && move.fromFile == 8) {
            rights.humanRookFile8Moved = true;
        }
    }
    // A pawn going from row 2 to row 4 on file 5 stores 5; any other accepted move stores 0, so
    // the file lasts for one move only. A refused move has returned above and leaves it alone.
    rights.humanDoubleStepFile =
        wasPawn && move.fromRow == 2 && move.toRow == 4 ? move.toFile : std::int16_t{0};
    return verdict;
}

void RemoveEnPassantPawn(Board& board, const MoveVerdict& verdict) {
    assert(verdict.kind == MoveKind::EnPassant);
    board[verdict.enPassantPawnSquare] = piece::kEmpty;
}

}  // namespace darv
