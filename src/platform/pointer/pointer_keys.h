#pragma once

#include <string>
#include <vector>

#include "platform/adapter/adapter.h"
#include "platform/pointer/screen_text.h"

namespace darv {

// Where the game screen puts what a pointer can name. The platform does not
// know the game, only what its screen shows, so these mirror the screen's
// layout; a test holds them to it.
namespace pointer {

// The board as drawn from the top left: 8 x 8 squares of 30 x 24 pixels,
// file A on the left, row 1 at the bottom.
inline constexpr int kSquareWidthPx = 30;
inline constexpr int kSquareHeightPx = 24;
// The message panel of move entry, from column 32: the prompt on rows 8 and
// 10, the squares typed so far on row 12, the marker under the next one on
// row 13.
inline constexpr int kPanelColumn = 32;
inline constexpr int kPromptRow = 8;
inline constexpr int kPromptWordRow = 10;
inline constexpr int kSquaresRow = 12;
inline constexpr int kMarkerRow = 13;
// The board editor's piece entry shows "= " from this column of row 12.
inline constexpr int kPieceEntryColumn = 35;
// The function-key legend.
inline constexpr int kLegendRow = 25;

}  // namespace pointer

// The keys that a click (or a tap) on a pixel of the picture gives: those the
// program would read if the person typed what the screen shows there, in the
// keyboard's form. Pixels count in the picture as the adapter renders it (320
// or, in 80 columns, 640 wide, 200 high), from the top left. In this order:
//
// - A key shown in angle brackets ("<SPACE BAR>", "<C>", "<Y/N>", "<ESC>",
//   "<CTRL+R>-RESTART", the arrows): that key, with the label joined to it.
// - A function-key label of the legend row ("3-SLF", "10-INP"): that key. A
//   digit before a dash elsewhere ("1-(beginner)", "1-4"): that digit.
// - A piece letter of the promotion prompt ("N,B,R", "OR Q"): that letter.
// - A letter of the saved games listed by the save and continue dialogues.
// - A screen that asks for any key, the space bar or Enter: that key.
// - During move entry and the board editor's choice of a square, while the
//   next key is a square's file letter: a square of the board gives its file
//   letter and row digit, so that two clicks enter a move.
//
// Anything else gives no key: a question that wants a letter it does not
// show, the board while its pieces are being chosen, the border.
std::vector<std::string> KeysForPointer(const ScreenText& screen, Point pixel);

// The pixel at the centre of a text cell (row and column from 1).
Point CellCentre(int row, int column);

}  // namespace darv
