#pragma once

#include <array>
#include <string_view>

#include "game/oneplayer/darv1_states.h"
#include "platform/program_entry.h"
#include "rules/board.h"

namespace darv {

// A board drawn as eight rows, row 8 first, files 1..8 from the left: K Q R B N P
// are the person's pieces, k q r b n p the computer's, '.' an empty square;
// blanks between the squares are for the eye only.
using BoardPicture = std::array<std::string_view, 8>;

Board BoardFromPicture(const BoardPicture& picture);

// A game of DARV1 that begins in a set position instead of at the title: the
// board, what the new-game questions would have chosen, and the state of the
// main loop it enters at (HumanTurn or AfterComputerMove for the person to
// move, ComputerTurn for the computer; with self-play on, AfterComputerMove
// lets the engine move the person's side first).
struct SetPosition {
    BoardPicture picture;
    int humanColour = +1;
    int level = 3;
    bool selfPlay = false;
    // 1 as after the answer Y, while the person's first move is still to come.
    bool openingReplyPending = false;
    Darv1State first = Darv1State::HumanTurn;
};

// The one-player program started in the position, with its screen drawn as a
// new game draws it. Ctrl+R leads to the title of a fresh start.
ProgramEntry Darv1FromPosition(const SetPosition& position);

}  // namespace darv
