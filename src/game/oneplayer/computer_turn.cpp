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
bool PromotionEndsGame(Darv1Game& program, const Move& move) {
    Game& game = program.game;
    const SquareIndex square = SquareAt(move.toRow, move.toFile);
    program.cycle.computerPromotes = false;
    if (program.cycle.EngineMovesPersonsSide()) {
        const bool check = PromoteHumanPawn(game.board, game.shown, square);
        game.screen.DrawSquare(game.board, move.toRow, move.toFile, game.humanColour);
        return check && TestMateOrAnnounceCheck(game, program.rights);
    }
    const bool check = PromoteComputerPawn(game.board, game.shown, square);
    game.screen.DrawSquare(game.board, move.toRow, move.toFile, game.humanColour);
    return check && TestHumanMateOrAnnounceCheck(game, program.rights);
}

// The person's castling rights follow what really happened to his king and
// rooks: a move the engine made for his side counts as his own, and a piece
// of the computer's arriving on one of his rook corners has taken that rook
// (a rook set there later may not castle). The computer never castles.
void KeepCastlingRightsTrue(MoveRights& rights, const Board& board, const Move& move,
                            bool movedForHuman) {
    const bool fromCorner1 = move.fromRow == 1 && move.fromFile == 1;
    const bool fromCorner8 = move.fromRow == 1 && move.fromFile == 8;
    if (movedForHuman) {
        if (board.At(move.toRow, move.toFile) == piece::kKing) {
            rights.humanKingMoved = true;
        } else if (fromCorner1) {
            rights.humanRookFile1Moved = true;
        } else if (fromCorner8) {
            rights.humanRookFile8Moved = true;
        }
        return;
    }
    if (move.toRow == 1 && move.toFile == 1) rights.humanRookFile1Moved = true;
    if (move.toRow == 1 && move.toFile == 8) rights.humanRookFile8Moved = true;
}

}  // namespace

Darv1Event ComputerTurn(Darv1Game& program) {
    Game& game = program.game;
    CycleState& cycle = program.cycle;
    GameScreen& screen = game.screen;
    FindHumanKing(game.board, program.search.humanKingFile, program.search.humanKingRow);
    game.clock.ShowOnRow(cycle.EngineMovesPersonsSide() ? layout::kHumanClockRow
                                                        : layout::kComputerClockRow);
    game.clock.StartMoveClock();
    // In self-play the side about to move was tested right after the last move.
    cycle.computerInCheck = SpotCheckOnComputer(game.board);
    if (cycle.computerInCheck && !cycle.selfPlay) {
        if (TestMateOrAnnounceCheck(game, program.rights)) return Darv1Event::GameOver;
    }
    screen.DrawThinkingFigure(screen.Colours().whitePieceColour);
    game.clock.StartMoveClock();
    game.clock.ShowMoveClock();

    Platform& machine = game.platform;
    const double thinkingEnds = machine.clock.SteadySeconds() + machine.minimumThinkingSeconds;
    program.searchHooks.StartSearch(cycle.selfPlay);
    SearchVerdict verdict =
        ChooseComputerMove(game.board, program.opponent, program.rights.humanDoubleStepFile,
                           program.search, program.random, program.searchHooks)
            .verdict;
    // The search has made no move yet: until the minimum has passed, Escape
    // can still take the person's move back.
    if (verdict != SearchVerdict::TakeBack &&
        ThinkUntil(thinkingEnds, machine.clock, game.clock, program.searchHooks) ==
            SearchPoll::TakeBack) {
        verdict = SearchVerdict::TakeBack;
    }
    switch (verdict) {
        case SearchVerdict::MoveChosen:
            program.MakeChosenMove();
            return Darv1Event::ComputerMoved;
        case SearchVerdict::Stalemate:
            game.EndWith(end_messages::kStalemate);
            return Darv1Event::GameOver;
        case SearchVerdict::Mated:
            game.EndWith(end_messages::kMate);
            return Darv1Event::GameOver;
        case SearchVerdict::TakeBack:
            // The position at the start of the person's last turn comes back;
            // the thinking figure goes with the first clearing of the panel.
            RestoreBoardFromShown(game.board, game.shown);
            game.recorder.TakeBack(game.board, game.humanColour);
            // A two-square step taken back offers the computer no en passant.
            program.rights.humanDoubleStepFile = 0;
            screen.RedrawAllSquares(game.board, game.shown, game.humanColour);
            screen.ClearCheckField();
            return Darv1Event::MoveTakenBack;
    }
    return Darv1Event::MoveTakenBack;
}

Darv1Event AfterComputerMoveMade(Darv1Game& program) {
    Game& game = program.game;
    CycleState& cycle = program.cycle;
    GameScreen& screen = game.screen;
    const bool movedForHuman = cycle.EngineMovesPersonsSide();
    Move move = program.search.bestMove;
    std::optional<SquareIndex> enPassantPawn = program.madeMove.enPassantPawnSquare;
    if (movedForHuman) {
        // The move was made on the turned board: show and record it on the board as shown.
        move = Mirrored(move);
        if (enPassantPawn) enPassantPawn = Mirrored(*enPassantPawn);
        TurnBoardForOtherSide(game.board, game.shown, program.rights);
    }
    KeepCastlingRightsTrue(program.rights, game.board, move, movedForHuman);

    game.clock.ShowMoveClock();
    // The record has every move, the mating one too; the computer promotes to a queen.
    RecordMove(game, move, cycle.computerPromotes ? piece::kQueen : 0,
               ComputerName(program.opponent.level));
    screen.ClearCheckField();
    screen.DrawThinkingFigure(0);
    const PieceCode movedPiece = game.board.At(move.toRow, move.toFile);
    BlinkFromSquare(screen, game.board, game.humanColour, move.fromRow, move.fromFile, movedPiece);
    BlinkToSquare(screen, game.board, game.humanColour, move.toRow, move.toFile, movedPiece);
    if (enPassantPawn) {
        screen.DrawSquare(game.board, RowOf(*enPassantPawn), FileOf(*enPassantPawn),
                          game.humanColour);
    }

    if (cycle.humanInCheck) {
        // After a move for the person's side the king in check is the computer's own.
        const bool mate = movedForHuman ? TestMateOrAnnounceCheck(game, program.rights)
                                        : TestHumanMateOrAnnounceCheck(game, program.rights);
        cycle.humanInCheck = false;
        if (mate) return Darv1Event::GameOver;
    }
    const bool draw =
        movedForHuman ? cycle.HumanSideRepeats(move) : cycle.ComputerSideRepeats(move);
    if (draw) {
        screen.DrawSquare(game.board, move.fromRow, move.fromFile, game.humanColour);
        screen.DrawSquare(game.board, move.toRow, move.toFile, game.humanColour);
        game.EndWith(end_messages::kDraw);
        return Darv1Event::GameOver;
    }
    game.printer.LogMove(game.board, game.humanColour, SquaresOf(move));
    if (cycle.computerPromotes && PromotionEndsGame(program, move)) return Darv1Event::GameOver;
    return Darv1Event::MoveShown;
}

Darv1Event AfterComputerMove(Darv1Game& program) {
    Game& game = program.game;
    CycleState& cycle = program.cycle;
    if (!cycle.selfPlay) {
        // A new turn: move entry restarts the clock.
        game.turn.BeginTurn();
        return Darv1Event::PersonToMove;
    }
    if (cycle.PassSelfPlayToOtherSide()) {
        TurnBoardForOtherSide(game.board, game.shown, program.rights);
    }
    return Darv1Event::EngineToMove;
}

}  // namespace darv
