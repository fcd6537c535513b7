#include "tools/darvuci/engine_move.h"

#include "opponent/computer_move.h"
#include "rules/position.h"

namespace darv {

EngineReply ChooseEngineMove(const UciPosition& position, const GameState& settings,
                             RandomSource& random, bool openingReplyPending) {
    // The side to move is the person on the position's board; one more turn hands it the
    // computer's pieces, and undoes the turn of a position with Black to move.
    Board board = position.fen.board;
    ShownBoard work;
    RotateBoard(board, work);
    const bool computerBoardTurned = !BoardIsTurned(position);

    GameState state;
    state.level = settings.level;
    state.stopScore = settings.stopScore;
    state.openingReplyPending = openingReplyPending ? 1 : 0;
    const int offeredFile = position.fen.mover.enPassantFile;
    state.humanDoubleStepFile = static_cast<std::int16_t>(offeredFile == 0 ? 0 : 9 - offeredFile);
    FindHumanKing(board, state);

    EngineReply reply;
    if (OpeningReply(board, state)) {
        reply.openingReply = true;
    } else {
        NoSearchHooks hooks;
        const SearchResult result = ChooseComputerMove(board, state, random, hooks);
        reply.verdict = result.verdict;
        reply.stats = result.stats;
        if (result.verdict != SearchVerdict::MoveChosen) return reply;
    }

    const Move& chosen = state.bestMove;
    const bool promotes =
        board.At(chosen.fromRow, chosen.fromFile) == -piece::kPawn && chosen.toRow == 1;
    reply.move = ToUciMove(chosen, computerBoardTurned, promotes ? 'q' : 0);
    return reply;
}

}  // namespace darv
