/*
 * Binds the two-player program's function keys to their actions, in one table for normal entry and
 * one for the board editor. Most entries call commands working on the shared game; saving and
 * leaving the editor also use the side to move kept in TwoPlayers.
 */
#include "twoplayer/darv2_commands.h"

#include "game/core/shared_commands.h"
#include "twoplayer/darv2_game.h"

namespace darv {

Darv2Commands::Darv2Commands(Game& game, TwoPlayers& players) : game_(game), players_(players) {
    GameScreen& screen = game_.screen;
    const auto F = FunctionKeySlot;
    // The captured screen refers to game_.screen, not to a local object, so these entries stay
    // valid after the constructor as long as the game lives.
    normal_[F(1)] = [&screen] { return SwitchSound(screen); };
    normal_[F(2)] = [&screen] { return ShowOtherLegendPage(screen); };
    normal_[F(4)] = [this] { return EnterBoardEditor(game_.screen, game_.entry); };
    normal_[F(5)] = [this] { return SwitchPrinter(game_.screen, game_.printer); };
    normal_[F(8)] = [&screen] { return ToggleCoordinates(screen); };
    normal_[F(9)] = [this] { return SaveGame(); };
    normal_[F(10)] = [this] { return SwitchInputDevice(game_.entry); };

    // The take-back copy keeps what was placed: CLR empties the board alone.
    editor_[F(3)] = [this] { return ClearBoard(game_, ClearShownBoard::No); };
    editor_[F(4)] = [this] { return BlackMovesNext(); };
    editor_[F(8)] = [&screen] { return SwitchEditorLegend(screen); };
    editor_[F(10)] = [this] { return WhiteMovesNext(); };
}

CommandResult Darv2Commands::SaveGame() {
    const SavedGame saved{.board = game_.board,
                          .humanColour = game_.humanColour,
                          .level = kTwoPlayerLevel,
                          .stopScore = kTwoPlayerStopScore,
                          .lastNumber = SideToMoveNumber(players_.sideToMove)};
    // The side to move travels in lastNumber; level and stop score are fixed constants here.
    return SaveGameCommand(game_, saved);
}

// The side is set before the entry ends, because the next entry accepts only pieces of sideToMove.
CommandResult Darv2Commands::BlackMovesNext() {
    game_.entry.LeaveBoardEditor();
    players_.sideToMove = Colour::Black;
    game_.recorder.AfterEdit(game_.board, game_.humanColour, Colour::Black);
    // A position set up by hand holds no move to take back.
    game_.ForbidTakeBack();
    return CommandResult::EndEntry(EntryOutcome::EnterAgain);
}

// Mirrors BlackMovesNext, and also clears the message panel.
CommandResult Darv2Commands::WhiteMovesNext() {
    game_.entry.LeaveBoardEditor();
    game_.screen.ClearMessagePanel();
    players_.sideToMove = Colour::White;
    game_.recorder.AfterEdit(game_.board, game_.humanColour, Colour::White);
    game_.ForbidTakeBack();
    return CommandResult::EndEntry(EntryOutcome::EnterAgain);
}

}  // namespace darv
