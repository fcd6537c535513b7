#include "opponent/computer_move.h"

#include <cassert>

#include "rules/check.h"
#include "rules/position.h"
#include "rules/validation.h"

namespace darv {

ComputerMoveResult MakeComputerMove(Board& board, ShownBoard& shown, MoveRights& rights,
                                    SearchRecord& record) {
    const Move& move = record.bestMove;
    ComputerMoveResult result;
    board.At(move.toRow, move.toFile) = board.At(move.fromRow, move.fromFile);
    board.At(move.fromRow, move.fromFile) = piece::kEmpty;
    if (record.bestMoveEnPassant) {
        // The person's pawn stands beside the capturer, one row above the to-square.
        const SquareIndex taken = SquareAt(move.toRow + 1, move.toFile);
        board[taken] = piece::kEmpty;
        result.enPassantPawnSquare = taken;
        record.bestMoveEnPassant = false;
    }
    assert(BoardIsConsistent(board));

    result.humanInCheck = SpotCheckOnHuman(board, shown);
    const bool pawnArrived = board.At(move.toRow, move.toFile) == -piece::kPawn;
    rights.enPassantFile =
        pawnArrived && move.fromRow == 7 && move.toRow == 5 ? move.toFile : std::int16_t{0};
    result.computerPromotes = pawnArrived && move.toRow == 1;
    // The person's double step offered its capture for this one move only.
    rights.humanDoubleStepFile = 0;
    return result;
}

bool OpeningReply(const Board& board, bool& openingReplyPending, SearchRecord& record) {
    const bool pending = openingReplyPending;
    openingReplyPending = false;
    const bool kingPawnMoved = board.At(3, 5) == piece::kPawn || board.At(4, 5) == piece::kPawn;
    if (!pending || !kingPawnMoved) return false;
    record.bestMove = Move{2, 8, 3, 6};
    record.bestMoveEnPassant = false;
    return true;
}

bool FixedReplyPlayable(const Board& board, const Move& reply) {
    if (board.At(reply.fromRow, reply.fromFile) != -piece::kKnight) return false;
    if (IsComputerPiece(board.At(reply.toRow, reply.toFile))) return false;
    Board after = board;
    after.At(reply.toRow, reply.toFile) = -piece::kKnight;
    after.At(reply.fromRow, reply.fromFile) = piece::kEmpty;
    return !HumanReachesComputerKing(after);
}

}  // namespace darv
