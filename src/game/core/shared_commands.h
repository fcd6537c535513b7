#pragma once

#include "game/core/game.h"
#include "game/saved/disk_dialogues.h"
#include "input/function_keys.h"

namespace darv {

// The function-key commands that both game programs have, each returning
// what it does to the key wait it interrupted.

// SND: sound on or off, its state shown on row 17.
CommandResult SwitchSound(GameScreen& screen);

// KEY: the other page of the legend on row 25 (nothing while the coordinate
// labels are shown).
CommandResult ShowOtherLegendPage(GameScreen& screen);

// PRT: the printer log on or off, its state shown on row 17.
CommandResult SwitchPrinter(GameScreen& screen, PrinterLog& printer);

// NUM: the square coordinates shown or hidden.
CommandResult ToggleCoordinates(GameScreen& screen);

// INP: the other input device, used from the next move entry on.
CommandResult SwitchInputDevice(MoveEntry& entry);

// MOD: the board editor. Typed squares from now on choose a square to
// change; row 25 shows the editor's legend, or keeps the labels.
CommandResult EnterBoardEditor(GameScreen& screen, MoveEntry& entry);

// KEYS/GRID: row 25 between the editor's legend and the coordinate labels.
CommandResult SwitchEditorLegend(GameScreen& screen);

// CLR: every square of the board emptied and drawn (of the take-back copy
// too, where the program says so), then the editor entered afresh.
enum class ClearShownBoard { No, Yes };
CommandResult ClearBoard(Game& game, ClearShownBoard alsoShown);

// SAV: the save dialogue for the game as the program keeps it; then the game
// screen again and a fresh move entry, or the end of the program.
CommandResult SaveGameCommand(Game& game, const SavedGame& saved);

// C at the title: the continue dialogue. A game read puts its board and
// colour in place and is drawn; the program takes the rest of the numbers
// it keeps. Nothing when a new game is to start.
std::optional<SavedGame> ContinueSavedGame(Game& game);

// What the saved-game dialogues need of the game.
DiskDialogueServices DiskServicesOf(Game& game);

// The game screen built again after a dialogue on the text screen: the board
// as it stands, and the coordinate labels where they were shown.
void RedrawGameScreen(Game& game);

// What the editor puts on a square: the piece in its colour, positive for
// the colour whose pieces are the positive ones, or empty. Written into the
// board and the take-back copy, and drawn.
void PlaceEditedPiece(Game& game, int file, int row, std::optional<EditedPiece> piece,
                      EditorColour positiveColour);

}  // namespace darv
