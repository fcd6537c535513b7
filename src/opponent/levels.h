#pragma once

#include "opponent/random.h"
#include "rules/game_state.h"

namespace darv {

// The level table: 1 -> 1.0 + 0.5 r, 2 -> 1.5 + r, 3 and 4 -> 999 (never reached).
// Draws a random number only at levels 1 and 2. level must be 1..4.
float StopScoreForLevel(int level, RandomSource& random);

// Sets level and stopScore; the key reading belongs to the game.
void SetLevel(GameState& state, int level, RandomSource& random);

}  // namespace darv
