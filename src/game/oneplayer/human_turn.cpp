#include "game/core/end_of_game.h"
#include "game/core/move_drawing.h"
#include "game/core/promotion_prompt.h"
#include "game/core/refusals.h"
#include "game/oneplayer/darv1_record.h"
#include "game/oneplayer/darv1_turns.h"
#include "opponent/computer_move.h"
#include "rules/check.h"
#include "rules/repetition.h"
#include "rules/validation.h"
#include "screen/layout.h"

namespace darv {

namespace {

// The steps after an accepted move, in their order: the redraw, the printer
// record, the draw test, the promotion, the fixed opening reply and the
// removal of a pawn taken en passant.
Darv1Event AcceptHumanMove(Darv1Game& program, const MoveVerdict& verdict, const Move& move,
                           const EnteredSquares& squares) {
    Game& game = program.game;
    GameScreen& screen = game.screen;
    RedrawMove(game, move, verdict.kind, /*castlingRow=*/1);
    // ShownBoard still holds the position before this move.
    game.AllowTakeBack();
    game.printer.LogMove(game.board, game.humanColour, squares);
    if (program.cycle.HumanSideRepeats(move)) {
        RecordMove(game, move, 0, kPersonName);
        screen.DrawSquare(game.board, move.fromRow, move.fromFile, game.humanColour);
        screen.DrawSquare(game.board, move.toRow, move.toFile, game.humanColour);
        game.EndWith(end_messages::kDraw);
        return Darv1Event::GameOver;
    }
    if (verdict.promotionPending) {
        game.board.At(move.toRow, move.toFile) = PromptPromotion(screen, game.keys);
        screen.DrawSquare(game.board, move.toRow, move.toFile, game.humanColour);
        screen.ClearMessagePanel();
    }
    // The record takes the board as it stands after the move, without the pawn taken.
    if (verdict.kind == MoveKind::EnPassant) {
        RemoveCapturedPawn(game, verdict.enPassantPawnSquare);
    }
    RecordMove(game, move, game.board.At(move.toRow, move.toFile), kPersonName);
    const bool openingReply =
        OpeningReply(game.board, program.cycle.openingReplyPending, program.search);
    if (!openingReply || !FixedReplyPlayable(game.board, program.search.bestMove)) {
        return Darv1Event::PersonMoved;
    }
    // The reply to the king's pawn is made at once, without the check test
    // and without a search.
    game.clock.ShowOnRow(layout::kComputerClockRow);
    game.clock.StartMoveClock();
    program.MakeChosenMove();
    return Darv1Event::OpeningReplyMade;
}

Darv1Event Refuse(Game& game, RefusalReason reason) {
    RefuseMove(game, reason);
    return Darv1Event::MoveRefused;
}

}  // namespace

Darv1Event HumanTurn(Darv1Game& program) {
    Game& game = program.game;
    GameScreen& screen = game.screen;
    game.clock.ShowOnRow(layout::kHumanClockRow);
    program.cycle.BeginHumanTurn();

    // Mate and stalemate of the person are decided on his legal moves when
    // his turn begins, so that a person without a move is not left to try
    // moves that are all refused.
    switch (DecideHumanMate(game.board, program.rights)) {
        case MateVerdict::HasWayOut:
            break;
        case MateVerdict::Mated:
            game.EndWith(end_messages::kMate);
            return Darv1Event::GameOver;
        case MateVerdict::Stalemated:
            game.EndWith(end_messages::kStalemate);
            return Darv1Event::GameOver;
    }

    const EntryOutcome outcome = game.entry.EnterMove(program.entryHost);
    switch (outcome) {
        case EntryOutcome::FromSquareRefused:
            return Refuse(game, RefusalReason::Illegal);
        case EntryOutcome::Restart:
            return Darv1Event::RestartChosen;
        case EntryOutcome::End:
            return Darv1Event::EndChosen;
        default:
            break;
    }
    game.clock.ShowMoveClock();
    screen.ClearMessagePanel();
    screen.ClearLegendLine();
    switch (outcome) {
        case EntryOutcome::OtherSideMoves:
            return Darv1Event::OtherSideMoves;
        case EntryOutcome::EnterAgain:
        case EntryOutcome::TakenBack:
            return Darv1Event::EnterAgain;
        default:
            break;
    }

    const EnteredSquares squares = game.entry.Entered();
    const Move move = MoveOf(squares);
    game.turn.BeginValidation(move);
    if (outcome == EntryOutcome::SelfPlayStarted) {
        // The engine takes over the person's side first; the squares are not used.
        screen.ShowSelfPlayLegend();
        return Darv1Event::SelfPlayStarted;
    }
    const MoveVerdict verdict = ValidateHumanMove(game.board, program.rights, move);
    if (!verdict.accepted) return Refuse(game, verdict.reason);
    game.turn.Accept(verdict.kind);
    return AcceptHumanMove(program, verdict, move, squares);
}

}  // namespace darv
