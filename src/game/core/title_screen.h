#pragma once

#include "input/key_reader.h"
#include "platform/adapter/adapter.h"

namespace darv {

enum class TitleChoice { NewGame, ContinueGame };

// The opening screen of both game programs, on the 40-column text screen.
void ShowTitleScreen(Adapter& display);

// Waits for the space bar (a new game) or C, in either case (continue a saved
// game); every other key is ignored and the screen stays as it is.
TitleChoice AwaitTitleChoice(KeyReader& keyReader);

}  // namespace darv
