#pragma once

#include <string>

#include "rules/game_state.h"

namespace darv {

enum class Mover { Human, Computer };

// " f r f r": each coordinate as a blank and its digit.
std::string MoveString(const Move& move);

// Records the move in the mover's history and sets the mover's shuttle flag when its last three
// moves were X, X reversed, X. Returns true for a draw: both flags set. Coordinates are those
// of the board as shown.
bool CheckRepetition(GameState& state, Mover mover, const Move& move);

}  // namespace darv
