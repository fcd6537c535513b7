#pragma once

#include "game/darv1_game.h"

namespace darv {

// The test after a check has been found, for the side whose pieces are
// negative: mate (no legal move) sets endMessage and returns true; otherwise
// CHECK is announced and it returns false.
bool TestMateOrAnnounceCheck(Darv1Game& game);

// The same for the person's side (the positive pieces).
bool TestHumanMateOrAnnounceCheck(Darv1Game& game);

}  // namespace darv
