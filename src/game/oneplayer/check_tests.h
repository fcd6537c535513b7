#pragma once

#include "game/core/game.h"
#include "rules/move_rights.h"

namespace darv {

// The test after a check has been found, for the side whose pieces are
// negative: mate (no legal move) sets endMessage and returns true; otherwise
// CHECK is announced and it returns false.
bool TestMateOrAnnounceCheck(Game& game, const MoveRights& rights);

// The same for the person's side (the positive pieces).
bool TestHumanMateOrAnnounceCheck(Game& game, const MoveRights& rights);

}  // namespace darv
