#include <optional>

#include "game/check_tests.h"
#include "game/darv1_turns.h"
#include "game/end_of_game.h"
#include "game/move_display.h"
#include "game/self_play.h"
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
bool PromotionEndsGame(Darv1Game& game, const Move& move) {
    const SquareIndex square = SquareAt(move.toRow, move.toFile);
    if (game.state.playingSide == -1) {
        const bool check = PromoteHumanPawn(game.board, game.shown, game.state, square);
        game.screen.DrawSquare(game.board, move.toRow, move.toFile, game.state.humanColour);
        return check && TestMateOrAnnounceCheck(game);
    }
    const bool check = PromoteComputerPawn(game.board, game.shown, game.state, square);
    game.screen.DrawSquare(game.board, move.toRow, move.toFile, game.state.humanColour);
    return check && TestHumanMateOrAnnounceCheck(game);
}

}  // namespace

Flow ComputerTurn(Darv1Game& game) {
    GameState& state = game.state;
    GameScreen& screen = game.screen;
    FindHumanKing(game.board, state);
    game.clock.clockRow =
        state.playingSide == 1 ? layout::kComputerClockRow : layout::kHumanClockRow;
    game.clock.StartMoveClock();
    // In self-play the side about to move was tested right after the last move.
    if (SpotCheckOnComputer(game.board, state) && !state.selfPlay) {
        if (TestMateOrAnnounceCheck(game)) return Flow::EndGame;
    }
    screen.DrawThinkingFigure(screen.Colours().whitePieceColour);
    game.clock.StartMoveClock();
    game.clock.ShowMoveClock();

    game.searchHooks.StartSearch(state.selfPlay);
    switch (ChooseComputerMove(game.board, state, game.random, game.searchHooks).verdict) {
        case SearchVerdict::MoveChosen:
            game.madeMove = MakeComputerMove(game.board, game.shown, state);
            return Flow::AfterComputerMoveMade;
        case SearchVerdict::Stalemate:
            game.endMessage = end_messages::kStalemate;
            return Flow::EndGame;
        case SearchVerdict::Mated:
            game.endMessage = end_messages::kMate;
            return Flow::EndGame;
        case SearchVerdict::TakeBack:
            // The position at the start of the person's last turn comes back;
            // the thinking figure goes with the first clearing of the panel.
            RestoreBoardFromShown(game.board, game.shown);
            // A two-square step taken back offers the computer no en passant.
            state.humanDoubleStepFile = 0;
            screen.RedrawAllSquares(game.board, game.shown, state.humanColour);
            screen.ClearCheckField();
            return Flow::HumanTurn;
    }
    return Flow::HumanTurn;
}

Flow AfterComputerMoveMade(Darv1Game& game) {
    GameState& state = game.state;
    GameScreen& screen = game.screen;
    const bool movedForHuman = state.playingSide == -1;
    Move move = state.bestMove;
    std::optional<SquareIndex> enPassantPawn = game.madeMove.enPassantPawnSquare;
    if (movedForHuman) {
        // The move was made on the turned board: show and record it on the board as shown.
        move = Mirrored(move);
        if (enPassantPawn) enPassantPawn = Mirrored(*enPassantPawn);
        TurnBoardForOtherSide(game.board, game.shown, state);
    }

    game.clock.ShowMoveClock();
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
        state.humanInCheck = 0;
        if (mate) return Flow::EndGame;
    }
    if (CheckRepetition(state, movedForHuman ? Mover::Human : Mover::Computer, move)) {
        screen.DrawSquare(game.board, move.fromRow, move.fromFile, state.humanColour);
        screen.DrawSquare(game.board, move.toRow, move.toFile, state.humanColour);
        game.endMessage = end_messages::kDraw;
        return Flow::EndGame;
    }
    if (game.printer.printerOn == 1) {
        game.printer.PrintMoveRecord(game.board, state.humanColour, SquaresOf(move));
    }
    if (state.computerPromotes && PromotionEndsGame(game, move)) return Flow::EndGame;
    return Flow::AfterComputerMove;
}

Flow AfterComputerMove(Darv1Game& game) {
    GameState& state = game.state;
    if (!state.selfPlay) {
        // A new turn: move entry restarts the clock.
        state.moveFound = 99;
        return Flow::HumanTurn;
    }
    if (state.playingSide == 1) {
        TurnBoardForOtherSide(game.board, game.shown, state);
        state.playingSide = -1;
    } else {
        state.playingSide = 1;
    }
    return Flow::ComputerTurn;
}

}  // namespace darv
