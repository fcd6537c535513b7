#pragma once

#include "input/key_reader.h"
#include "input/move_entry.h"
#include "rules/validation.h"
#include "screen/game_screen.h"

namespace darv {

// Shows why the rules refused the person's move and starts his move entry
// again: "ILLEGAL MOVE" (with "K -> C" when his king would be left attacked),
// or for castling the short form followed by its reason and a key wait.
// Leaves by GoTo HumanTurn.
[[noreturn]] void AnnounceRefusal(MoveEntry& entry, GameScreen& screen, KeyReader& keyReader,
                                  RefusalReason reason);

}  // namespace darv
