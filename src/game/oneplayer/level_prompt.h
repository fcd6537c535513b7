#pragma once

#include "input/key_reader.h"
#include "opponent/levels.h"
#include "opponent/random.h"

namespace darv {

// Reads the level key: 1 to 4 set level and stopScore; Enter keeps the level,
// but only once one has been set (stopScore not 0); every other key is
// ignored without a word and the next one is awaited.
void SetLevel(KeyReader& keyReader, OpponentSettings& settings, RandomSource& random);

}  // namespace darv
