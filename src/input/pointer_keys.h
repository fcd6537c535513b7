#pragma once

#include <string>
#include <vector>

#include "input/screen_text.h"
#include "platform/adapter/adapter.h"

namespace darv {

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

}  // namespace darv
