#include "tools/darvuci/engine_move.h"

#include <algorithm>

#include "opponent/computer_move.h"
#include "rules/position.h"

namespace darv {

namespace {

bool IsAllowed(const AllowedMoves& allowed, const UciMove& move) {
    return allowed.empty() || std::find(allowed.begin(), allowed.end(), move) != allowed.end();
}

// The computer's move in chess squares; a pawn reaching row 1 becomes a queen.
UciMove ComputerUciMove(const Board& board, const Move& move, bool computerBoardTurned) {
    const bool promotes = board.At(move.fromRow, move.fromFile) == -piece::kPawn && move.toRow == 1;
    return ToUciMove(move, computerBoardTurned, promotes ? 'q' : 0);
}

// Lets the search choose only the allowed moves; it polls no keys and keeps no clock.
class AllowedMovesHooks final : public SearchHooks {
public:
    AllowedMovesHooks(const Board& board, bool computerBoardTurned, const AllowedMoves& allowed)
        : board_(board), computerBoardTurned_(computerBoardTurned), allowed_(allowed) {}

    SearchPoll PollKey() override { return SearchPoll::Nothing; }
    void TickMoveClock() override {}
    bool MayChoose(const Move& move) override {
        return IsAllowed(allowed_, ComputerUciMove(board_, move, computerBoardTurned_));
    }

private:
    const Board& board_;
    bool computerBoardTurned_;
    const AllowedMoves& allowed_;
};

}  // namespace

EngineReply ChooseEngineMove(const UciPosition& position, const OpponentSettings& settings,
                             RandomSource& random, bool openingReplyPending,
                             const AllowedMoves& allowed) {
    // The side to move is the person on the position's board; one more turn hands it the
    // computer's pieces, and undoes the turn of a position with Black to move.
    Board board = position.fen.board;
    ShownBoard work;
    RotateBoard(board, work);
    const bool computerBoardTurned = !BoardIsTurned(position);

    const int offeredFile = position.fen.mover.enPassantFile;
    const int humanDoubleStepFile = offeredFile == 0 ? 0 : 9 - offeredFile;
    SearchRecord record;
    FindHumanKing(board, record.humanKingFile, record.humanKingRow);

    EngineReply reply;
    bool replyPending = openingReplyPending;
    if (OpeningReply(board, replyPending, record) &&
        IsAllowed(allowed, ComputerUciMove(board, record.bestMove, computerBoardTurned))) {
        reply.openingReply = true;
    } else {
        AllowedMovesHooks hooks(board, computerBoardTurned, allowed);
        const SearchResult result =
            ChooseComputerMove(board, settings, humanDoubleStepFile, record, random, hooks);
        reply.verdict = result.verdict;
        reply.stats = result.stats;
    }
    if (reply.verdict == SearchVerdict::MoveChosen) {
        reply.move = ComputerUciMove(board, record.bestMove, computerBoardTurned);
        // Scored again without the look-ahead of level 4, which lets the other side pass; the
        // scratch random numbers move the knight's, bishop's and rook's place term by less than
        // a fifteenth of a unit and leave the game's own numbers alone. The en passant capture
        // made as the only legal move is not a move the search scores.
        if (!record.bestMoveEnPassant) {
            SeededRandom scratch(0);
            const MoveScore score = ScoreComputerMove(board, record, scratch, record.bestMove);
            // The search counts an empty to-square as 1 taken; nothing is taken there.
            const bool takes = score.capturedCode != piece::kEmpty;
            reply.moveScore = score.moveScore - (takes ? 0.0f : 1.0f);
        }
    }
    if (!allowed.empty() && !(reply.move && IsAllowed(allowed, *reply.move))) {
        reply.verdict = SearchVerdict::MoveChosen;
        reply.move = allowed.front();
        reply.moveScore = 0.0f;
        reply.outsideSearch = true;
    }
    return reply;
}

}  // namespace darv
