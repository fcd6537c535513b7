#include "game/oneplayer/level_prompt.h"

#include "opponent/levels.h"
#include "platform/keyboard.h"

namespace darv {

namespace {

// The numeric value of a key as the original read it: a digit's value, 0 for
// anything else.
int NumericValueOf(const std::string& key) {
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return key[0] - '0';
    return 0;
}

}  // namespace

void SetLevel(KeyReader& keyReader, OpponentSettings& settings, RandomSource& random) {
    for (;;) {
        const std::string& key = keyReader.WaitKey();
        if (key.size() == 1 && key[0] == keys::kEnter && settings.stopScore != 0.0f) return;
        const int level = NumericValueOf(key);
        if (level >= 1 && level <= 4) {
            SetLevel(settings, level, random);
            return;
        }
    }
}

}  // namespace darv
