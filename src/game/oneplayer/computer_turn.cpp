#include <optional>

#include "game/core/end_of_game.h"
#include "game/oneplayer/check_tests.h"
#include "game/oneplayer/darv1_record.h"
#include "game/oneplayer/darv1_turns.h"
#include "game/oneplayer/move_display.h"
#include "game/oneplayer/self_play.h"
#include "game/oneplayer/thinking_time.h"
#include "opponent/search.h"
#include "rules/check.h"
#include "rules/position.h"
#include "rules/repetition.h"
#include "screen/layout.h"

namespace darv {

namespace {

EnteredSquares SquaresOf(const Move& move) {
    return {move.fromFile, move.fromRow, move.toFile, move.toRow};
}

// The computer's pawn on row 1, or in self-play the person's pawn on row 8,
// becomes a queen once the move has been shown and recorded; a check from the
// new queen runs the mate test of the side it attacks.
bool PromotionEndsGame(Game& game, const Move& move) {
    const SquareIndex square = SquareAt(move.toRow, move.toFile);
    if (game.state.playingSide == PlayingSide::PersonsSide) {
        const bool check = PromoteHumanPawn(game.board, game.shown, game.state, square);
        game.screen.DrawSquare(game.board, move.toRow, move.toFile, game.state.humanColour);
        return check && TestMateOrAnnounceCheck(game);
    }
    const bool check = PromoteComputerPawn(game.board, game.shown, game.state, square);
    game.screen.DrawSquare(game.board, move.toRow, move.toFile, game.state.humanColour);
    return check && TestHumanMateOrAnnounceCheck(game);
}

// The person's castling rights follow what really happened to his king and
// rooks: a move the engine made for his side counts as his own, and a piece
// of the computer's arriving on one of his rook corners has taken that rook
// (a rook set there later may not castle). The computer never castles.
void KeepCastlingRightsTrue(GameState& state, const Board& board, const Move& move,
                            bool movedForHuman) {
    const bool fromCorner1 = move.fromRow == 1 && move.fromFile == 1;
    const bool fromCorner8 = move.fromRow == 1 && move.fromFile == 8;
    if (movedForHuman) {
        if (board.At(move.toRow, move.toFile) == piece::kKing) {
            state.humanKingMoved = true;
        } else if (fromCorner1) {
            state.humanRookFile1Moved = true;
        } else if (fromCorner8) {
            state.humanRookFile8Moved = true;
        }
        return;
    }
    if (move.toRow == 1 && move.toFile == 1) state.humanRookFile1Moved = true;
    if (move.toRow == 1 && move.toFile == 8) state.humanRookFile8Moved = true;
}

}  // namespace

Darv1Event ComputerTurn(Darv1Game& program) {
    Game& game = program.game;
    GameState& state = game.state;
    GameScreen& screen = game.screen;
    FindHumanKing(game.board, state);
    game.clock.clockRow = state.playingSide == PlayingSide::OwnSide ? layout::kComputerClockRow
                                                                    : layout::kHumanClockRow;
    game.clock.StartMoveClock();
    // In self-play the side about to move was tested right after the last move.
    if (SpotCheckOnComputer(game.board, state) && !state.selfPlay) {
        if (TestMateOrAnnounceCheck(game)) return Darv1Event::GameOver;
    }
    screen.DrawThinkingFigure(screen.Colours().whitePieceColour);
    game.clock.StartMoveClock();
    game.clock.ShowMoveClock();

    Platform& machine = game.platform;
    const double thinkingEnds = machine.clock.SteadySeconds() + machine.minimumThinkingSeconds;
    program.searchHooks.StartSearch(state.selfPlay);
    SearchVerdict verdict =
        ChooseComputerMove(game.board, state, program.random, program.searchHooks).verdict;
    // The search has made no move yet: until the minimum has passed, Escape
    // can still take the person's move back.
    if (verdict != SearchVerdict::TakeBack &&
        ThinkUntil(thinkingEnds, machine.clock, game.clock, program.searchHooks) ==
            SearchPoll::TakeBack) {
        verdict = SearchVerdict::TakeBack;
    }
    switch (verdict) {
        case SearchVerdict::MoveChosen:
            program.madeMove = MakeComputerMove(game.board, game.shown, state);
            return Darv1Event::ComputerMoved;
        case SearchVerdict::Stalemate:
            game.endMessage = end_messages::kStalemate;
            return Darv1Event::GameOver;
        case SearchVerdict::Mated:
            game.endMessage = end_messages::kMate;
            return Darv1Event::GameOver;
        case SearchVerdict::TakeBack:
            // The position at the start of the person's last turn comes back;
            // the thinking figure goes with the first clearing of the panel.
            RestoreBoardFromShown(game.board, game.shown);
            game.recorder.TakeBack(game.board, state.humanColour);
            // A two-square step taken back offers the computer no en passant.
            state.humanDoubleStepFile = 0;
            screen.RedrawAllSquares(game.board, game.shown, state.humanColour);
            screen.ClearCheckField();
            return Darv1Event::MoveTakenBack;
    }
    return Darv1Event::MoveTakenBack;
}

Darv1Event AfterComputerMoveMade(Darv1Game& program) {
    Game& game = program.game;
    GameState& state = game.state;
    GameScreen& screen = game.screen;
    const bool movedForHuman = state.playingSide == PlayingSide::PersonsSide;
    Move move = state.bestMove;
    std::optional<SquareIndex> enPassantPawn = program.madeMove.enPassantPawnSquare;
    if (movedForHuman) {
        // The move was made on the turned board: show and record it on the board as shown.
        move = Mirrored(move);
        if (enPassantPawn) enPassantPawn = Mirrored(*enPassantPawn);
        TurnBoardForOtherSide(game.board, game.shown, state);
    }
    KeepCastlingRightsTrue(state, game.board, move, movedForHuman);

    game.clock.ShowMoveClock();
    // The record has every move, the mating one too; the computer promotes to a queen.
    RecordMove(game, move, state.computerPromotes ? piece::kQueen : 0, ComputerName(state.level));
    screen.ClearCheckField();
    screen.DrawThinkingFigure(0);
    const PieceCode movedPiece = game.board.At(move.toRow, move.toFile);
    BlinkFromSquare(screen, game.board, state.humanColour, move.fromRow, move.fromFile, movedPiece);
    BlinkToSquare(screen, game.board, state.humanColour, move.toRow, move.toFile, movedPiece);
    if (enPassantPawn) {
        screen.DrawSquare(game.board, RowOf(*enPassantPawn), FileOf(*enPassantPawn),
                          state.humanColour);
    }

    if (state.humanInCheck) {
        // After a move for the person's side the king in check is the computer's own.
        const bool mate =
            movedForHuman ? TestMateOrAnnounceCheck(game) : TestHumanMateOrAnnounceCheck(game);
        state.humanInCheck = false;
        if (mate) return Darv1Event::GameOver;
    }
    if (CheckRepetition(state, movedForHuman ? Mover::Human : Mover::Computer, move)) {
        screen.DrawSquare(game.board, move.fromRow, move.fromFile, state.humanColour);
        screen.DrawSquare(game.board, move.toRow, move.toFile, state.humanColour);
        game.endMessage = end_messages::kDraw;
        return Darv1Event::GameOver;
    }
    if (game.printer.printerOn) {
        game.printer.PrintMoveRecord(game.board, state.humanColour, SquaresOf(move));
    }
    if (state.computerPromotes && PromotionEndsGame(game, move)) return Darv1Event::GameOver;
    return Darv1Event::MoveShown;
}

Darv1Event AfterComputerMove(Darv1Game& program) {
    Game& game = program.game;
    GameState& state = game.state;
    if (!state.selfPlay) {
        // A new turn: move entry restarts the clock.
        state.moveFound = 99;
        return Darv1Event::PersonToMove;
    }
    if (state.playingSide == PlayingSide::OwnSide) {
        TurnBoardForOtherSide(game.board, game.shown, state);
        state.playingSide = PlayingSide::PersonsSide;
    } else {
        state.playingSide = PlayingSide::OwnSide;
    }
    return Darv1Event::EngineToMove;
}

}  // namespace darv
