/*
 * Fills the three function-key tables and carries out the commands that belong to the one-player
 * game, leaving the others to shared helpers. A command changes the game, the turn cycle and the
 * opponent's settings through references, so the search and the turns see the change at once. Its
 * result either resumes what the key interrupted or ends move entry with an outcome that says how
 * the turn goes on.
 */
#include "game/oneplayer/darv1_commands.h"

#include "game/core/shared_commands.h"
#include "game/oneplayer/level_prompt.h"
#include "platform/keyboard.h"
#include "rules/position.h"

namespace darv {

// The handlers keep this object or the game's screen by reference, so the tables may be used only
// while both are alive.
Darv1Commands::Darv1Commands(Game& game, CycleState& cycle, OpponentSettings& opponent,
                             RandomSource& random)
    : game_(game), cycle_(cycle), opponent_(opponent), random_(random) {
    GameScreen& screen = game_.screen;
    const auto F = FunctionKeySlot;
    normal_[F(1)] = [&screen] { return SwitchSound(screen); };
    normal_[F(2)] = [&screen] { return ShowOtherLegendPage(screen); };
    normal_[F(3)] = [this] { return SwitchSelfPlay(); };
    normal_[F(4)] = [this] { return EnterBoardEditor(game_.screen, game_.entry); };
    normal_[F(5)] = [this] { return SwitchPrinter(game_.screen, game_.printer); };
    normal_[F(6)] = [this] { return ExchangeSides(); };
    normal_[F(7)] = [this] { return ChangeLevel(); };
    normal_[F(8)] = [&screen] { return ToggleCoordinates(screen); };
    normal_[F(9)] = [this] { return SaveGame(); };
    normal_[F(10)] = [this] { return SwitchInputDevice(game_.entry); };

    editor_[F(3)] = [this] { return ClearBoard(game_, ClearShownBoard::Yes); };
    editor_[F(4)] = [this] { return ComputerMovesNext(); };
    editor_[F(8)] = [&screen] { return SwitchEditorLegend(screen); };
    editor_[F(10)] = [this] { return PersonMovesNext(); };

    // These are copies of handlers set above, so they must come after the normal table is filled.
    // Level, exchange and save have no entry here and cannot be run from a self-play search.
    selfPlay_[F(1)] = normal_[F(1)];
    selfPlay_[F(3)] = normal_[F(3)];
    selfPlay_[F(5)] = normal_[F(5)];
}

CommandResult Darv1Commands::SwitchSelfPlay() {
    GameScreen& screen = game_.screen;
    screen.ClearLegendLine();
    if (cycle_.selfPlay) {
        // Only the flag changes. The playing side stays as it is because the search under way
        // still moves for that side; AfterComputerMove then reads the flag and gives the turn to
        // the person.
        cycle_.StopSelfPlay();
        screen.ShowSwitchState(Switch::SelfPlay, false);
        return CommandResult::Resume();
    }
    screen.ClearMessagePanel();
    cycle_.StartSelfPlay();
    screen.ShowSwitchState(Switch::SelfPlay, true);
    // Takes any labels away and shows the current legend page again.
    screen.SetCoordinatesShown(false);
    return CommandResult::EndEntry(EntryOutcome::SelfPlayStarted);
}

CommandResult Darv1Commands::ExchangeSides() {
    GameScreen& screen = game_.screen;
    screen.ClearLegendLine();
    screen.ClearMessagePanel();
    game_.ExchangeColours();
    RotateBoard(game_.board, game_.shown);
    // Drawing takes both the board and the person's colour, so it has to follow both changes
    // above.
    screen.RedrawAllSquares(game_.board, game_.shown, game_.humanColour);
    screen.DrawClockPanel(game_.humanColour);
    cycle_.DropOpeningReply();
    // The take-back copy now holds the turned position: nothing of the
    // person's is left to take back until he has moved again.
    game_.ForbidTakeBack();
    return CommandResult::EndEntry(EntryOutcome::OtherSideMoves);
}

CommandResult Darv1Commands::ChangeLevel() {
    GameScreen& screen = game_.screen;
    KeyReader& keyReader = game_.keys;
    screen.ClearLegendLine();
    screen.ShowLevelQuestion(opponent_.level);
    // Keys other than Enter are read and dropped, and the question stays on the screen.
    do {
        keyReader.WaitKey();
    } while (keyReader.FirstCode() != keys::kEnter);
    screen.ShowLevelChoice();
    SetLevel(keyReader, opponent_, random_);
    screen.ClearLevelDialogue();
    if (screen.CoordinatesShown()) {
        // The labels are already on at this point; the call is made to draw them again after the
        // dialogue.
        screen.SetCoordinatesShown(true);
    } else {
        screen.ShowCurrentLegendPage();
    }
    return CommandResult::Resume();
}

CommandResult Darv1Commands::ComputerMovesNext() {
    game_.screen.ClearLegendLine();
    game_.screen.ClearMessagePanel();
    game_.entry.LeaveBoardEditor();
    // A position set up by hand holds no move of the person's to take back.
    game_.ForbidTakeBack();
    // The person has the positive pieces, so the computer's side is the other one: with a White
    // person the record goes on with Black to move.
    game_.recorder.AfterEdit(game_.board, game_.humanColour, Other(PositiveSide(game_)));
    return CommandResult::EndEntry(EntryOutcome::OtherSideMoves);
}

CommandResult Darv1Commands::PersonMovesNext() {
    GameScreen& screen = game_.screen;
    screen.ClearLegendLine();
    game_.entry.LeaveBoardEditor();
    // Here the side to move is the person's own, and the outcome below starts a fresh entry on the
    // edited position.
    game_.recorder.AfterEdit(game_.board, game_.humanColour, PositiveSide(game_));
    if (screen.CoordinatesShown()) screen.SetCoordinatesShown(true);
    return CommandResult::EndEntry(EntryOutcome::EnterAgain);
}

CommandResult Darv1Commands::SaveGame() {
    // The level and its stop score go along with the position and the person's colour.
    const SavedGame saved{.board = game_.board,
                          .humanColour = game_.humanColour,
                          .level = opponent_.level,
                          .stopScore = opponent_.stopScore,
                          .lastNumber = kOnePlayerLastNumber};
    return SaveGameCommand(game_, saved);
}

}  // namespace darv
