#pragma once

#include "input/key_reader.h"
#include "rules/board.h"
#include "screen/game_screen.h"

namespace darv {

// Asks which piece a pawn on the last row becomes: Q, R, B or N (either case)
// give 9, 7, 5 or 4; every other key is ignored. The panel is left as it is.
PieceCode PromptPromotion(GameScreen& screen, KeyReader& keyReader);

}  // namespace darv
