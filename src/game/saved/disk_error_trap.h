#pragma once

#include <string>

#include "game/saved/disk_dialogues.h"
#include "platform/disk.h"

namespace darv {

// Which dialogue the directory search serves; it decides what the person's
// way out of a disk error leads to.
enum class DiskAction { SavingGame, ContinuingGame };

// The directory search of both dialogues: the screen cleared and the letters
// of the game files, or the failure of the search. FileNotFound when the
// diskette holds no game file.
DiskResult<std::string> ScanGameFiles(DiskDialogueServices& services);

// The person's answer to a disk error: search the directory again, or give
// up (back to the game while saving, a new game while continuing).
enum class TrapAnswer { Retry, GiveUp };

// The error dialogue for a disk operation of the dialogues that failed, or a
// game file that could not be read (which counts as DiskError::Other).
// FileNotFound while continuing shows "NO GAMES FOUND" and waits for R or
// Enter; every other failure shows "DISK ERROR" and waits for R or Escape.
TrapAnswer DiskErrorTrap(DiskDialogueServices& services, DiskAction diskAction, DiskError error);

}  // namespace darv
