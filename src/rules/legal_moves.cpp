/*
 * Finds legal moves for both sides and makes the person's. ForEachHumanLegalMove is the shared
 * core for listing, counting and testing: it gathers candidate squares per piece, has
 * CheckHumanMoveIn judge each on a scratch board and hands accepted moves to an action that may
 * stop the scan. ApplyHumanMove relies on the kind and promotion recorded there. For the computer,
 * ComputerMoveKeepsKingSafe tries a move in place, tests the king and undoes it, for generated
 * moves and en passant alike.
 */
#include "rules/legal_moves.h"

#include <cassert>

#include "rules/castling.h"
#include "rules/generators.h"
#include "rules/move_check.h"

namespace darv {

namespace {

constexpr PieceCode kPromotionChoices[4] = {piece::kQueen, piece::kRook, piece::kBishop,
                                            piece::kKnight};

// The first `generated` squares are visited by the piece's generator.
struct TargetList {
    std::array<SquareIndex, 32> squares{};
    int size = 0;
    int generated = 0;
};

Move MoveBetween(SquareIndex from, SquareIndex to) {
    return Move{static_cast<std::int16_t>(FileOf(from)), static_cast<std::int16_t>(RowOf(from)),
                static_cast<std::int16_t>(FileOf(to)), static_cast<std::int16_t>(RowOf(to))};
}

// The candidate to-squares of the person's piece: its generated targets, then the two-file king
// steps of row 1 and the diagonal steps of a pawn on row 5, which only castling and en passant
// can make legal.
TargetList HumanCandidates(const Board& board, SquareIndex from) {
    TargetList list;
    GenerateHumanPieceMoves(board, from,
                            [&](SquareIndex target) { list.squares[list.size++] = target; });
    // Squares appended after this point were not visited by the generator, so
    // ForEachHumanLegalMove passes false for them and the check has to match the pattern itself.
    list.generated = list.size;
    const PieceCode code = board[from];
    if (code == piece::kKing && RowOf(from) == 1) {
        for (int dFile : {2, -2}) {
            const int file = FileOf(from) + dFile;
            if (file >= 1 && file <= 8) list.squares[list.size++] = SquareAt(1, file);
        }
    }
    if (code == piece::kPawn && RowOf(from) == 5) {
        // One row up is 10 squares on, so +11 and +9 are the two forward diagonals. From file 1,
        // +9 lands on the frame, whose code is not kEmpty, so no range test is needed.
        for (SquareIndex target : {from + 11, from + 9}) {
            if (board[target] == piece::kEmpty) list.squares[list.size++] = target;
        }
    }
    return list;
}

// Calls action(move) for every legal move of the person; the action returns true to stop.
template <class Action>
bool ForEachHumanLegalMove(const Board& board, const HumanMoveRules& rules, Action&& action) {
    Board scratch = board;
    const PositionBeforeMove position = LookAtPosition(board);
    return ScanBoard([&](SquareIndex from) {
        if (!IsHumanPiece(board[from])) return false;
        const TargetList targets = HumanCandidates(board, from);
        for (int i = 0; i < targets.size; ++i) {
            const Move move = MoveBetween(from, targets.squares[i]);
            const MoveVerdict verdict =
                CheckHumanMoveIn(scratch, rules, move, position, i < targets.generated);
            if (!verdict.accepted) continue;
            // Only an accepted move is followed by a fresh copy, so the loop depends on a refused
            // check leaving scratch as it was.
            scratch = board;
            if (!verdict.promotionPending) {
                if (action(HumanMove{move, verdict.kind, 0})) return true;
                continue;
            }
            // One accepted check serves all four pieces, so a single pawn step can reach the
            // action four times.
            for (PieceCode choice : kPromotionChoices) {
                if (action(HumanMove{move, verdict.kind, choice})) return true;
            }
        }
        return false;
    });
}

// Makes the move, asks whether the king is reached and puts the squares back, so the board is
// unchanged on return. The taken square differs from the target only for en passant, where the
// captured pawn stands beside the mover.
bool ComputerMoveKeepsKingSafe(Board& board, SquareIndex from, SquareIndex to,
                               SquareIndex takenSquare) {
    // Taking the person's king is no move at all.
    if (board[to] == piece::kKing) return false;
    const PieceCode moving = board[from];
    const PieceCode captured = board[to];
    const PieceCode taken = board[takenSquare];
    board[to] = moving;
    board[from] = piece::kEmpty;
    // In an ordinary move this is the target itself, and clearing it would erase the piece just
    // placed there.
    board[takenSquare] = takenSquare == to ? moving : piece::kEmpty;
    const bool safe = !HumanReachesComputerKing(board);
    board[takenSquare] = taken;
    board[from] = moving;
    board[to] = captured;
    return safe;
}

}  // namespace

HumanMoveList ListHumanLegalMoves(const Board& board, const HumanMoveRules& rules) {
    HumanMoveList list;
    ForEachHumanLegalMove(board, rules, [&](const HumanMove& move) {
        assert(list.size < list.moves.size());
        list.moves[list.size++] = move;
        return false;
    });
    return list;
}

std::size_t CountHumanLegalMoves(const Board& board, const HumanMoveRules& rules) {
    std::size_t count = 0;
    ForEachHumanLegalMove(board, rules, [&](const HumanMove&) {
        ++count;
        return false;
    });
    return count;
}

bool HumanHasLegalMove(const Board& board, const HumanMoveRules& rules) {
    return ForEachHumanLegalMove(board, rules, [](const HumanMove&) { return true; });
}

void ApplyHumanMove(Board& board, const HumanMove& move) {
    const Move& m = move.move;
    if (move.kind == MoveKind::Castling) {
        const CastlingCase* castling = FindCastlingCase(m.fromFile, m.toFile);
        assert(castling != nullptr);
        WriteCastlingResult(board, *castling);
        return;
    }
    board.At(m.toRow, m.toFile) = board.At(m.fromRow, m.fromFile);
    board.At(m.fromRow, m.fromFile) = piece::kEmpty;
    // A pawn going from row 5 to row 6 takes the pawn on row 5, directly below its target.
    if (move.kind == MoveKind::EnPassant) board.At(m.toRow - 1, m.toFile) = piece::kEmpty;
    if (move.promotion != 0) board.At(m.toRow, m.toFile) = move.promotion;
}

bool ComputerHasGeneratedLegalMove(const Board& board) {
    Board scratch = board;
    return ScanBoard([&](SquareIndex from) {
        if (!IsComputerPiece(board[from])) return false;
        bool found = false;
        GenerateComputerPieceMoves(board, from, [&](SquareIndex to) {
            // The callback has no way to stop the generator, but once found is true the short
            // circuit skips the king test.
            found = found || ComputerMoveKeepsKingSafe(scratch, from, to, to);
        });
        return found;
    });
}

std::optional<Move> FindComputerEnPassant(const Board& board, int humanDoubleStepFile) {
    if (humanDoubleStepFile < 1 || humanDoubleStepFile > 8) return std::nullopt;
    const SquareIndex pawn = SquareAt(4, humanDoubleStepFile);
    const SquareIndex to = SquareAt(3, humanDoubleStepFile);
    if (board[pawn] != piece::kPawn || board[to] != piece::kEmpty) return std::nullopt;
    Board scratch = board;
    for (SquareIndex from : {pawn - 1, pawn + 1}) {
        if (board[from] != -piece::kPawn) continue;
        // The taken pawn is on row 4, not on the target, so its square is passed separately; its
        // removal can open a line to the king.
        if (ComputerMoveKeepsKingSafe(scratch, from, to, pawn)) return MoveBetween(from, to);
    }
    return std::nullopt;
}

}  // namespace darv
