#include "game/core/end_of_game.h"
#include "game/core/move_drawing.h"
#include "game/core/promotion_prompt.h"
#include "game/core/refusals.h"
#include "rules/check.h"
#include "rules/position.h"
#include "rules/repetition.h"
#include "screen/layout.h"
#include "twoplayer/darv2_turns.h"
#include "twoplayer/end_texts.h"

namespace darv {

namespace {

// How the side to move stands: its board as it sees it, with its rights.
MateVerdict VerdictFor(const Board& board, const TwoPlayers& players, Colour colour,
                       int enPassantFile) {
    return DecideMate(BoardFor(colour, board),
                      RulesFor(colour, players.FlagsOf(colour), enPassantFile));
}

// The check test after a move, for the side that has not just moved: CHECK
// announced while it has a way out, the game over when it has none; the
// check field blanked when its king stands free. The mover's two-row step is
// offered to it, and a pawn taken en passant is already off the board for
// the test, as it is for every later move.
bool CheckTestEndsGame(Game& game, const TwoPlayers& players, Colour mover,
                       std::optional<SquareIndex> takenPawn, int enPassantFile) {
    Board board = game.board;
    if (takenPawn) board[*takenPawn] = piece::kEmpty;
    const Colour attacked = Other(mover);
    if (!InCheck(board, attacked)) {
        game.screen.ClearCheckField();
        return false;
    }
    if (VerdictFor(board, players, attacked, enPassantFile) == MateVerdict::Mated) {
        game.EndWith(two_player_end::kMate);
        return true;
    }
    game.screen.AnnounceCheck();
    return false;
}

// A pawn on its last row becomes the chosen piece, negative for Black.
bool Promotes(const Game& game, Colour mover, const Move& move) {
    const PieceCode code = game.board.At(move.toRow, move.toFile);
    return mover == Colour::White ? code == piece::kPawn && move.toRow == 8
                                  : code == -piece::kPawn && move.toRow == 1;
}

Darv2Event Refuse(Game& game, RefusalReason reason) {
    RefuseMove(game, reason);
    return Darv2Event::MoveRefused;
}

// What follows an accepted move, in this order: the redraw and the check test, the
// castling rights and the draw test, the printer record, the promotion, the
// en passant file and the removal of a pawn taken en passant, the side change.
Darv2Event AcceptMove(Darv2Game& program, const MoveVerdict& verdict, const Move& move,
                      const EnteredSquares& squares) {
    Game& game = program.game;
    TwoPlayers& players = program.players;
    const Colour mover = players.sideToMove;
    const std::optional<SquareIndex> takenPawn = verdict.kind == MoveKind::EnPassant
                                                     ? std::optional(verdict.enPassantPawnSquare)
                                                     : std::nullopt;
    const bool promotes = Promotes(game, mover, move);
    // A promotion is no two-row step: it leaves no en passant chance.
    const int enPassantFile = promotes ? 0 : EnPassantFileAfter(game.board, move);

    RedrawMove(game, move, verdict.kind, mover == Colour::White ? 1 : 8);
    if (CheckTestEndsGame(game, players, mover, takenPawn, enPassantFile)) {
        // Mate is found before a promotion is chosen: the record makes it a queen.
        RecordMove(game, move, 0, ColourName(mover));
        return Darv2Event::GameOver;
    }
    RecordTakenCorner(players.FlagsOf(Other(mover)), Other(mover), move);
    if (verdict.kind != MoveKind::Castling) {
        RecordCastlingRights(players.FlagsOf(mover), mover, game.board, move);
        if (players.Repeats(mover, move)) {
            RecordMove(game, move, 0, ColourName(mover));
            game.screen.DrawSquare(game.board, move.fromRow, move.fromFile, game.humanColour);
            game.screen.DrawSquare(game.board, move.toRow, move.toFile, game.humanColour);
            game.EndWith(two_player_end::kDraw);
            return Darv2Event::GameOver;
        }
    }
    game.printer.LogMove(game.board, game.humanColour, squares);
    if (promotes) {
        const PieceCode chosen = PromptPromotion(game.screen, game.keys);
        game.board.At(move.toRow, move.toFile) =
            mover == Colour::White ? chosen : static_cast<PieceCode>(-chosen);
        game.screen.DrawSquare(game.board, move.toRow, move.toFile, game.humanColour);
        game.screen.ClearMessagePanel();
    }
    // The record takes the board as it stands after the move, without the pawn taken.
    if (takenPawn) RemoveCapturedPawn(game, *takenPawn);
    RecordMove(game, move, game.board.At(move.toRow, move.toFile), ColourName(mover));
    if (promotes && CheckTestEndsGame(game, players, mover, std::nullopt, 0)) {
        return Darv2Event::GameOver;
    }
    players.enPassantFile = static_cast<std::int16_t>(enPassantFile);
    players.PassTurn();
    game.AllowTakeBack();
    return Darv2Event::MoveMade;
}

}  // namespace

Darv2Event TurnStart(Darv2Game& program) {
    Game& game = program.game;
    const Colour side = program.players.sideToMove;
    game.clock.ShowOnRow(side == Colour::Black ? layout::kComputerClockRow
                                               : layout::kHumanClockRow);
    // A new turn: move entry restarts the clock.
    game.turn.BeginTurn();
    // A side without a legal move: mated in check, stalemated otherwise.
    switch (VerdictFor(game.board, program.players, side, program.players.enPassantFile)) {
        case MateVerdict::HasWayOut:
            return Darv2Event::TurnBegun;
        case MateVerdict::Mated:
            game.EndWith(two_player_end::kMate);
            return Darv2Event::GameOver;
        case MateVerdict::Stalemated:
            game.EndWith(end_messages::kStalemate);
            return Darv2Event::GameOver;
    }
    return Darv2Event::TurnBegun;
}

Darv2Event PlayerMove(Darv2Game& program) {
    Game& game = program.game;
    const EntryOutcome outcome = game.entry.EnterMove(program.entryHost);
    switch (outcome) {
        case EntryOutcome::FromSquareRefused:
            return Refuse(game, RefusalReason::Illegal);
        case EntryOutcome::Restart:
            return Darv2Event::RestartChosen;
        case EntryOutcome::End:
            return Darv2Event::EndChosen;
        case EntryOutcome::TakenBack:
            return Darv2Event::MoveTakenBack;
        case EntryOutcome::OtherSideMoves:
        case EntryOutcome::EnterAgain:
        case EntryOutcome::SelfPlayStarted:
            return Darv2Event::EnterAgain;
        case EntryOutcome::MoveEntered:
            break;
    }
    // The legend line stays as it is.
    game.clock.ShowMoveClock();
    game.screen.ClearMessagePanel();

    const EnteredSquares squares = game.entry.Entered();
    const Move move = MoveOf(squares);
    game.turn.BeginValidation(move);
    const Colour mover = program.players.sideToMove;
    const MoveVerdict verdict = ValidatePlayerMove(
        game.board, mover, program.players.FlagsOf(mover), program.players.enPassantFile, move);
    if (!verdict.accepted) return Refuse(game, verdict.reason);
    game.turn.Accept(verdict.kind);
    return AcceptMove(program, verdict, move, squares);
}

}  // namespace darv
