/*
 * Carries out commands on the screen, the printer log, the move entry and the game, and tells the
 * interrupted key wait through the returned CommandResult how to go on. Plain switches resume the
 * wait, the editor restarts the square entry, and a changed input device or a finished save ends
 * the entry so that a new one begins. After a disk dialogue that goes on with the game, the game
 * screen is drawn again from the board.
 */
#include "game/core/shared_commands.h"

namespace darv {

CommandResult SwitchSound(GameScreen& screen) {
    screen.SetSoundOn(!screen.SoundOn());
    screen.ShowSwitchState(Switch::Sound, screen.SoundOn());
    return CommandResult::Resume();
}

CommandResult ShowOtherLegendPage(GameScreen& screen) {
    screen.ShowOtherLegendPage();
    return CommandResult::Resume();
}

CommandResult SwitchPrinter(GameScreen& screen, PrinterLog& printer) {
    printer.SwitchLog(!printer.PrinterOn());
    screen.ShowSwitchState(Switch::Printer, printer.PrinterOn());
    return CommandResult::Resume();
}

CommandResult ToggleCoordinates(GameScreen& screen) {
    screen.ToggleCoordinates();
    return CommandResult::Resume();
}

CommandResult SwitchInputDevice(MoveEntry& entry) {
    entry.SetJoystickInput(!entry.JoystickInput());
    // The entry under way is ended rather than resumed, so that the other device takes effect with
    // the one that follows.
    return CommandResult::EndEntry(EntryOutcome::EnterAgain);
}

CommandResult EnterBoardEditor(GameScreen& screen, MoveEntry& entry) {
    screen.ClearLegendLine();
    screen.ClearMessagePanel();
    entry.EnterBoardEditor();
    if (screen.CoordinatesShown()) {
        // Drawn again over themselves; row 25 keeps the file letters.
        screen.SetCoordinatesShown(true);
    } else {
        screen.SetCoordinatesShown(false);
        screen.ShowEditorLegend();
    }
    return CommandResult::RestartSquareEntry();
}

CommandResult SwitchEditorLegend(GameScreen& screen) {
    if (screen.CoordinatesShown()) {
        // The labels are put away before the legend is written, because both use row 25.
        screen.SetCoordinatesShown(false);
        screen.ShowEditorLegend();
    } else {
        screen.SetCoordinatesShown(true);
    }
    return CommandResult::Resume();
}

CommandResult ClearBoard(Game& game, ClearShownBoard alsoShown) {
    for (int file = 1; file <= 8; ++file) {
        for (int row = 1; row <= 8; ++row) {
            game.board.At(row, file) = piece::kEmpty;
            // With No, the take-back copy keeps its pieces although the board is emptied.
            if (alsoShown == ClearShownBoard::Yes) game.shown.At(row, file) = piece::kEmpty;
            // DrawSquare is given the board itself, so the square has to be emptied before it is
            // drawn.
            game.screen.DrawSquare(game.board, row, file, game.humanColour);
        }
    }
    game.entry.LeaveBoardEditor();
    // The result is passed on as well, so clearing the board also restarts the square entry and
    // drops a half-typed square.
    return EnterBoardEditor(game.screen, game.entry);
}

CommandResult SaveGameCommand(Game& game, const SavedGame& saved) {
    DiskDialogueServices services = DiskServicesOf(game);
    // An end of the program leaves before the redraw, with the board and the take-back copy not
    // written here.
    if (PrepareSave(services, saved) == SaveExit::EndProgram) {
        return CommandResult::EndEntry(EntryOutcome::End);
    }
    // The redraw makes the board the drawn position; the take-back copy of the position before
    // the last move stays what it was, so that Escape still takes back exactly that move.
    const ShownBoard takeBackCopy = game.shown;
    RedrawGameScreen(game);
    game.shown = takeBackCopy;
    return CommandResult::EndEntry(EntryOutcome::EnterAgain);
}

std::optional<SavedGame> ContinueSavedGame(Game& game) {
    DiskDialogueServices services = DiskServicesOf(game);
    const ContinueExit exit = ContinueGame(services);
    // A new game returns before the board or the colour is replaced, and the empty optional tells
    // the caller so.
    if (exit.kind == ContinueExit::Kind::NewGame) return std::nullopt;
    // The board and the colour must be in place before the redraw, which draws from both.
    game.TakeUpSavedPosition(exit.game.board, exit.game.humanColour);
    RedrawGameScreen(game);
    return exit.game;
}

// The dialogues get the screen, the keys and the disk but neither board nor colour; putting a
// loaded position in place is left to ContinueSavedGame.
DiskDialogueServices DiskServicesOf(Game& game) {
    return {game.screen, game.keys, game.platform.disk};
}

void RedrawGameScreen(Game& game) {
    game.screen.DrawBoardScreen(game.board, game.shown, game.humanColour);
    // Setting the state it already has is not idle: the call draws the labels again after the
    // board screen has been rebuilt.
    if (game.screen.CoordinatesShown()) game.screen.SetCoordinatesShown(true);
}

void PlaceEditedPiece(Game& game, int file, int row, std::optional<EditedPiece> piece,
                      EditorColour positiveColour) {
    PieceCode code = piece::kEmpty;
    if (piece) {
        // With White as the positive colour, a white piece of magnitude 3 is stored as 3 and a
        // black one as -3. An absent piece keeps the empty code set above.
        code = piece->colour == positiveColour ? piece->magnitude
                                               : static_cast<PieceCode>(-piece->magnitude);
    }
    game.board.At(row, file) = code;
    game.shown.At(row, file) = code;
    game.screen.DrawSquare(game.board, row, file, game.humanColour);
}

}  // namespace darv
