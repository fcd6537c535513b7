#include "game/darv1_turns.h"
#include "game/end_of_game.h"
#include "game/promotion_prompt.h"
#include "opponent/computer_move.h"
#include "rules/check.h"
#include "rules/repetition.h"
#include "rules/validation.h"
#include "screen/layout.h"

namespace darv {

namespace {

Move MoveOf(const EnteredSquares& squares) {
    auto coordinate = [](int value) { return static_cast<std::int16_t>(value); };
    return {coordinate(squares.originFile), coordinate(squares.originRow),
            coordinate(squares.targetFile), coordinate(squares.targetRow)};
}

void DrawMovedSquares(Darv1Game& game, const MoveVerdict& verdict, const Move& move) {
    const int humanColour = game.state.humanColour;
    if (verdict.kind == MoveKind::Castling) {
        for (int file = 1; file <= 8; ++file)
            game.screen.DrawSquare(game.board, 1, file, humanColour);
        return;
    }
    // A castling leaves a CHECK where it stands; only the other moves blank it.
    game.screen.ClearCheckField();
    game.screen.DrawSquare(game.board, move.fromRow, move.fromFile, humanColour);
    game.screen.DrawSquare(game.board, move.toRow, move.toFile, humanColour);
}

// The fixed reply is made only while it is a move the computer can make:
// when self-play began at the first move, the knight may since have left B8,
// C6 may hold a computer piece, or the knight may shield its king.
bool FixedReplyPlayable(const Board& board, const Move& reply) {
    if (board.At(reply.fromRow, reply.fromFile) != -piece::kKnight) return false;
    if (IsComputerPiece(board.At(reply.toRow, reply.toFile))) return false;
    Board after = board;
    after.At(reply.toRow, reply.toFile) = -piece::kKnight;
    after.At(reply.fromRow, reply.fromFile) = piece::kEmpty;
    return !HumanReachesComputerKing(after);
}

// The steps after an accepted move, in their order: the redraw, the printer
// record, the draw test, the promotion, the fixed opening reply and the
// removal of a pawn taken en passant.
Flow AcceptHumanMove(Darv1Game& game, const MoveVerdict& verdict, const Move& move,
                     const EnteredSquares& squares) {
    GameState& state = game.state;
    GameScreen& screen = game.screen;
    DrawMovedSquares(game, verdict, move);
    game.takeBackAvailable = true;
    if (game.printer.printerOn == 1) {
        game.printer.PrintMoveRecord(game.board, state.humanColour, squares);
    }
    if (CheckRepetition(state, Mover::Human, move)) {
        screen.DrawSquare(game.board, move.fromRow, move.fromFile, state.humanColour);
        screen.DrawSquare(game.board, move.toRow, move.toFile, state.humanColour);
        game.endMessage = end_messages::kDraw;
        return Flow::EndGame;
    }
    if (verdict.promotionPending) {
        game.board.At(move.toRow, move.toFile) = PromptPromotion(screen, game.keys);
        screen.DrawSquare(game.board, move.toRow, move.toFile, state.humanColour);
        screen.ClearMessagePanel();
    }
    const bool openingReply = OpeningReply(game.board, state);
    if (verdict.kind == MoveKind::EnPassant) {
        RemoveEnPassantPawn(game.board, verdict);
        screen.DrawSquare(game.board, RowOf(verdict.enPassantPawnSquare),
                          FileOf(verdict.enPassantPawnSquare), state.humanColour);
    }
    if (!openingReply || !FixedReplyPlayable(game.board, state.bestMove)) {
        return Flow::ComputerTurn;
    }
    // The reply to the king's pawn is made at once, without the check test
    // and without a search.
    game.clock.clockRow = layout::kComputerClockRow;
    game.clock.StartMoveClock();
    game.madeMove = MakeComputerMove(game.board, game.shown, state);
    return Flow::AfterComputerMoveMade;
}

}  // namespace

Flow HumanTurn(Darv1Game& game) {
    GameState& state = game.state;
    GameScreen& screen = game.screen;
    game.clock.clockRow = layout::kHumanClockRow;
    state.playingSide = 1;
    game.entry.nextStep = 0;

    // Mate and stalemate of the person are decided on his legal moves when
    // his turn begins, so that a person without a move is not left to try
    // moves that are all refused.
    switch (DecideHumanMate(game.board, state)) {
        case MateVerdict::HasWayOut:
            break;
        case MateVerdict::Mated:
            game.endMessage = end_messages::kMate;
            return Flow::EndGame;
        case MateVerdict::Stalemated:
            game.endMessage = end_messages::kStalemate;
            return Flow::EndGame;
    }

    const int nextStep = game.entry.EnterMove();
    game.clock.ShowMoveClock();
    screen.ClearMessagePanel();
    screen.ClearLegendLine();
    if (nextStep == 1) return Flow::ComputerTurn;
    if (nextStep == 2) return Flow::HumanTurn;

    state.moveFound = 0;
    if (state.selfPlay) {
        // SLF was pressed during this entry: the engine takes over the
        // person's side first; the entered squares are not used.
        screen.ShowSelfPlayLegend();
        return Flow::AfterComputerMove;
    }
    const EnteredSquares squares = game.entry.Entered();
    const Move move = MoveOf(squares);
    const MoveVerdict verdict = ValidateHumanMove(game.board, state, move);
    if (!verdict.accepted) game.entry.AnnounceRefusal(verdict.reason);
    return AcceptHumanMove(game, verdict, move, squares);
}

}  // namespace darv
