#include "opponent/levels.h"

#include <cassert>

namespace darv {

float StopScoreForLevel(int level, RandomSource& random) {
    assert(level >= 1 && level <= 4);
    switch (level) {
        case 1:
            return 1.0f + 0.5f * random.NextUniform();
        case 2:
            return 1.5f + random.NextUniform();
        default:
            // Never reached, so levels 3 and 4 always scan the whole board.
            return 999.0f;
    }
}

void SetLevel(OpponentSettings& settings, int level, RandomSource& random) {
    settings.level = static_cast<std::int16_t>(level);
    settings.stopScore = StopScoreForLevel(level, random);
}

}  // namespace darv
