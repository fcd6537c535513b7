/*
 * Checks which keys a click stands for, given nothing but the text on the screen and the pixel
 * clicked. Most screens are built here as plain rows of text, and a table pairs them with a pixel
 * and the keys expected, where an empty list means that the click does nothing. Prompt words, the
 * marker on row 13 and the legend on row 25 together decide the answer, so the same pixel gives
 * different keys on different screens. The last test takes its text from an Adapter instead, which
 * covers the step from drawn screen to rows.
 */
#include "input/pointer_keys.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/keyboard.h"
#include "platform/pointer.h"

namespace darv {
namespace {

constexpr char kUp = 24;
constexpr char kRight = 26;
// The same number as the Escape key's code, but here it is a character shown on the screen; a
// click on it must give the extended left key and not Escape.
constexpr char kLeft = 27;

using Keys = std::vector<std::string>;
// Texts placed at (row, column) on an empty screen.
using Placed = std::vector<std::pair<std::pair<int, int>, std::string>>;

// Rows and columns count from 1, as on the screen, hence the - 1 at both indexes. The row must lie
// in 1..kTextRows, and a text has to end within the width, since replacing past the end would
// lengthen the row.
ScreenText Screen(bool graphics, const Placed& texts, int columns = 40) {
    ScreenText screen;
    screen.graphics = graphics;
    // Rows start as blanks at full width, because replace() needs its start column to exist
    // already.
    screen.rows.assign(kTextRows, std::string(static_cast<std::size_t>(columns), ' '));
    for (const auto& [at, text] : texts) {
        screen.rows[static_cast<std::size_t>(at.first - 1)].replace(
            static_cast<std::size_t>(at.second - 1), text.size(), text);
    }
    return screen;
}

// The offset counts from the column where the text is placed. At column 32, offset 4 puts the
// arrow in column 36, under the to-file that follows "E 2" and its arrow.
std::string Marker(int offset) {
    return std::string(static_cast<std::size_t>(offset), ' ') + kUp;
}
// The game screen during move entry, with the squares typed so far and the
// marker under the next key.
ScreenText MoveEntry(const std::string& typed, int markerOffset,
                     const std::string& word = "MOVE    ") {
    // The word on row 10 tells move entry from the board editor, which has "CHANGE  " there. The
    // rest of the layout is shared, so the editor cases reuse this screen.
    return Screen(true, {{{8, 32}, "ENTER   "},
                         {{10, 32}, word},
                         {{12, 32}, typed},
                         {{13, 32}, Marker(markerOffset)},
                         {{19, 32}, "INP-> KBD"},
                         {{25, 1}, "1-SND 2-KEY 3-SLF 4-MOD 5-PRT "}});
}

const std::string kSpace = " ";
const std::string kEnter = "\r";
const std::string kEscape = "\x1b";
// Takes the number printed in the legend, so F(1) is kScanF1 itself and F(10) lies nine codes
// further on.
std::string F(int number) {
    return keys::Extended(keys::kScanF1 + number - 1);
}

// The first field is printed when a case fails, so it should name both the screen and the spot
// clicked.
struct Case {
    const char* what;
    ScreenText screen;
    Point pixel;
    Keys keys;
};

TEST(KeysForPointer, WhatTheScreenShowsUnderThePointer) {
    const ScreenText title = Screen(false, {{{6, 1}, "Press <SPACE BAR> to start new game,"},
                                            {{9, 1}, "or,"},
                                            {{14, 1}, "and PRESS <C> "}});
    // A whole label stands for its digit: on row 4 "1-(beginner)" fills columns 1 to 12 and
    // "4-(advanced)" starts at 19. The "thru" between them, with column 15, gives no key.
    const ScreenText level = Screen(
        false, {{{2, 1}, "Enter LEVEL of play"}, {{4, 1}, "1-(beginner) thru 4-(advanced) ?"}});
    const ScreenText colour = Screen(false, {{{2, 2}, "Do you want WHITE pieces? <Y/N>"}});
    // "HIT ANY" and "KEY" stand on two rows at different columns, so the prompt has to be
    // recognised across rows.
    const ScreenText illegal = Screen(
        true, {{{8, 32}, "ILLEGAL"}, {{9, 34}, "MOVE"}, {{11, 32}, "HIT ANY"}, {{12, 34}, "KEY"}});
    // Looks like from-square entry on rows 8, 10 and 13, yet a click on the board must give Enter
    // and not a square. The prompt on row 25 is what tells the two apart.
    const ScreenText levelDialogue =
        Screen(true, {{{8, 32}, "ENTER   "},
                      {{10, 32}, "MOVE    "},
                      {{13, 32}, Marker(0)},
                      {{25, 1}, "ENTER 1-4 TO CHANGE ELSE <ENTER>      "}});
    // A label reaches from its bracket through the word after the dash: column 12 is inside
    // RESTART, and column 27 is the dash before END.
    const ScreenText end =
        Screen(true, {{{12, 11}, "   MATE  "}, {{25, 1}, "<CTRL+R>-RESTART  <CTRL+E>-END"}});
    const ScreenText saved = Screen(false, {{{12, 1}, "Enter name <A> to <Z>"},
                                            {{16, 1}, "WARNING - Existing game file `A'"},
                                            {{19, 1}, "<P>-Proceed or <R>-Rename"},
                                            {{25, 1}, "<ESC> - Return to game"}});
    // Starting at column 4, this puts the left arrow in column 11 and the right one in column 18.
    // The case for the right arrow clicks column 17, its opening bracket, which counts as part of
    // the key.
    std::string arrows = "PRESS <";
    arrows += kLeft;
    arrows += "> OR <";
    arrows += kRight;
    arrows += "> KEYS UNTIL";
    const ScreenText adjust =
        Screen(false, {{{2, 4}, arrows}, {{19, 1}, "    2. THEN, PRESS <ENTER>"}});
    // Here a click on the board retries, but the whole of "OR,<ESC>" belongs to Escape, even its
    // first letter in column 32.
    const ScreenText printer = Screen(true, {{{8, 33}, "CHECK"},
                                             {{9, 32}, "PRINTER"},
                                             {{11, 33}, "PRESS"},
                                             {{12, 32}, "ANY KEY"},
                                             {{15, 32}, "OR,<ESC>"}});
    const ScreenText selfPlay = Screen(true, {{{25, 1}, "1-SND  3-SLF(OFF)  5-PRT      "}});
    // Signs such as > and / are part of a legend label: column 20 lies in GRID, behind the slash,
    // and still means F8. In <Y/N> the slash divides two keys instead.
    const ScreenText editorLegend = Screen(true, {{{8, 32}, "ENTER   "},
                                                  {{10, 32}, "CHANGE  "},
                                                  {{13, 32}, Marker(0)},
                                                  {{25, 1}, "3-CLR 4-R>C 8-KEYS/GRID 10-R>P "}});
    // The choices are single letters between commas, on two rows. The R of OR in column 34 must
    // not be taken for a rook, while the R in column 37 is one.
    const ScreenText promotion = Screen(true, {{{8, 32}, "PROMOTE"},
                                               {{10, 33}, "PAWN"},
                                               {{12, 33}, "ENTER"},
                                               {{14, 33}, "N,B,R"},
                                               {{16, 33}, "OR Q"}});
    // Single capitals in the list are games. The word "and" starts at column 9 and the title is in
    // capitals too, and neither may give a key.
    const ScreenText games = Screen(false, {{{1, 1}, "GAME(S) AVAILABLE"},
                                            {{3, 3}, "A, C, and F"},
                                            {{15, 1}, "Select game you want to continue"},
                                            {{16, 1}, "or, <ESC> To start NEW game"}});
    // Column 42 does not exist on a row of 40, so the width must come from the screen and not from
    // a fixed number.
    const ScreenText wide = Screen(false, {{{3, 41}, "<1>"}}, 80);

    // Board squares are 30 by 24 pixels with A8 at the top left: (35, 30) gives 35 / 30 = 1, file
    // B, and 30 / 24 = 1, row 8 - 1 = 7. In move entry a square is taken at marker offsets 0 and
    // 4, where a file letter is due. At 2 and 6 a digit is due, and the letter sent first would be
    // refused.
    const Case cases[] = {
        {"title: anywhere", title, {100, 100}, {kSpace}},
        {"title: the space bar", title, CellCentre(6, 9), {kSpace}},
        {"title: <C> continues a saved game", title, CellCentre(14, 12), {"C"}},
        {"level: 1-(beginner)", level, CellCentre(4, 5), {"1"}},
        {"level: 4-(advanced)", level, CellCentre(4, 19), {"4"}},
        {"level: elsewhere asks for a digit", level, CellCentre(4, 15), {}},
        {"colour: Y", colour, CellCentre(2, 29), {"Y"}},
        {"colour: N", colour, CellCentre(2, 31), {"N"}},
        {"colour: the slash", colour, CellCentre(2, 30), {}},
        {"colour: the question", colour, CellCentre(2, 10), {}},
        {"from-square E2", MoveEntry("", 0), {4 * 30 + 15, 6 * 24 + 1}, {"E", "2"}},
        {"to-square E4 after the arrow",
         MoveEntry(std::string("E 2") + kRight, 4),
         {4 * 30, 4 * 24 + 23},
         {"E", "4"}},
        {"corner A8", MoveEntry("", 0), {0, 0}, {"A", "8"}},
        {"corner H1", MoveEntry("", 0), {239, 191}, {"H", "1"}},
        {"the grid's right edge is no square", MoveEntry("", 0), {240, 100}, {}},
        {"a half-typed square waits for its digit", MoveEntry("E", 2), {10, 10}, {}},
        {"the to-square's digit likewise",
         MoveEntry(std::string("E 2") + kRight + "E", 6),
         {10, 10},
         {}},
        {"a refused key keeps the entry",
         Screen(true, {{{8, 32}, "INVALID,"}, {{10, 32}, "RE-ENTER"}, {{13, 32}, Marker(0)}}),
         {10, 10},
         {"A", "8"}},
        {"editor: the square to change", MoveEntry("", 0, "CHANGE  "), {35, 30}, {"B", "7"}},
        {"editor: the piece's colour is a letter",
         Screen(true, {{{8, 32}, "ENTER   "},
                       {{10, 32}, "CHANGE  "},
                       {{12, 32}, "B 7= "},
                       {{13, 32}, Marker(4)}}),
         {35, 30},
         {}},
        {"joystick entry points with the stick",
         Screen(true, {{{8, 32}, "LOCATE"}, {{10, 32}, "`FROM'"}, {{12, 32}, "SQUARE"}}),
         {10, 10},
         {}},
        {"3-SLF", MoveEntry("", 0), CellCentre(25, 14), {F(3)}},
        {"1-SND", MoveEntry("", 0), CellCentre(25, 1), {F(1)}},
        {"between labels", MoveEntry("", 0), CellCentre(25, 6), {}},
        {"10-INP",
         Screen(true, {{{25, 1}, "6-XCH 7-LVL 8-NUM 9-SAV 10-INP"}}),
         CellCentre(25, 28),
         {F(10)}},
        {"3-SLF(OFF) in self-play", selfPlay, CellCentre(25, 15), {F(3)}},
        {"4-R>C in the editor", editorLegend, CellCentre(25, 9), {F(4)}},
        {"8-KEYS/GRID in the editor", editorLegend, CellCentre(25, 20), {F(8)}},
        {"illegal move: any key", illegal, {10, 10}, {kSpace}},
        {"level dialogue: Enter keeps the level", levelDialogue, {10, 10}, {kEnter}},
        {"level dialogue: 1-4", levelDialogue, CellCentre(25, 9), {"4"}},
        {"end: restart", end, CellCentre(25, 12), {std::string(1, keys::kCtrlR)}},
        {"end: end", end, CellCentre(25, 27), {std::string(1, keys::kCtrlE)}},
        {"end: only those two", end, {10, 10}, {}},
        {"save: a letter it does not show", saved, CellCentre(14, 5), {}},
        {"save: <A>", saved, CellCentre(12, 13), {"A"}},
        {"save: <R>-Rename", saved, CellCentre(19, 22), {"R"}},
        {"save: <ESC> - Return", saved, CellCentre(25, 2), {kEscape}},
        {"arrows: left", adjust, CellCentre(2, 11), {keys::Extended(keys::kScanLeft)}},
        {"arrows: right", adjust, CellCentre(2, 17), {keys::Extended(keys::kScanRight)}},
        {"arrows: elsewhere Enter", adjust, {10, 150}, {kEnter}},
        {"printer: any key retries", printer, {10, 10}, {kSpace}},
        {"printer: OR,<ESC> turns it off", printer, CellCentre(15, 32), {kEscape}},
        {"promotion: N", promotion, CellCentre(14, 33), {"N"}},
        {"promotion: R", promotion, CellCentre(14, 37), {"R"}},
        {"promotion: Q", promotion, CellCentre(16, 36), {"Q"}},
        {"promotion: a comma", promotion, CellCentre(14, 34), {}},
        {"promotion: the R of OR", promotion, CellCentre(16, 34), {}},
        {"promotion: the board", promotion, {10, 10}, {}},
        {"listed game A", games, CellCentre(3, 3), {"A"}},
        {"listed game F", games, CellCentre(3, 13), {"F"}},
        {"between the listed games", games, CellCentre(3, 9), {}},
        {"the listing's title", games, CellCentre(1, 1), {}},
        {"continue: <ESC>", games, CellCentre(16, 7), {kEscape}},
        {"80 columns", wide, CellCentre(3, 42), {"1"}},
        {"off the picture", title, {320, 10}, {}},
        {"above the picture", title, {-1, 10}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeysForPointer(c.screen, c.pixel), c.keys) << c.what;
    }
}

TEST(KeysForPointer, ReadsTheAdaptersGraphicsScreen) {
    Adapter adapter;
    adapter.SetGraphicsMode();
    adapter.PrintAt(8, 32, "ENTER   ");
    adapter.PrintAt(10, 32, "MOVE    ");
    adapter.PrintAt(13, 32, std::string(1, kUp));
    // A drawn board square reads as no text.
    adapter.FilledBox(0, 0, 29, 23, 1);
    const ScreenText screen = ScreenText::Of(adapter);
    EXPECT_TRUE(screen.graphics);
    EXPECT_EQ(screen.At(13, 32), kUp);
    // The pixel lies inside the filled box, so the square must be found from the prompt and the
    // marker although its own cells hold no text.
    EXPECT_EQ(KeysForPointer(screen, {5, 5}), (Keys{"A", "8"}));
}

}  // namespace
}  // namespace darv
