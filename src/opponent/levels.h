#pragma once

#include <cstdint>
#include "opponent/random.h"

namespace darv {

// The opponent's settings, chosen by the person and kept in a saved game: the level and the
// score at which the search stops early (0 until a level has been chosen).
struct OpponentSettings {
    std::int16_t level = 0;
    float stopScore = 0.0f;
    friend bool operator==(const OpponentSettings&, const OpponentSettings&) = default;
};

// The level table: 1 -> 1.0 + 0.5 r, 2 -> 1.5 + r, 3 and 4 -> 999 (never reached).
// Draws a random number only at levels 1 and 2. level must be 1..4.
float StopScoreForLevel(int level, RandomSource& random);

// Sets level and stopScore; the key reading belongs to the game.
void SetLevel(OpponentSettings& settings, int level, RandomSource& random);

}  // namespace darv
