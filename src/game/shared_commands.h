#pragma once

#include "game/printer_log.h"
#include "input/move_entry.h"
#include "screen/game_screen.h"

namespace darv {

// The function-key commands that both game programs have.

// SND: sound on or off, its state shown on row 17.
void SwitchSound(GameScreen& screen);

// KEY: the other page of the legend on row 25 (nothing while the coordinate
// labels are shown).
void ShowOtherLegendPage(GameScreen& screen);

// PRT: the printer log on or off, its state shown on row 17.
void SwitchPrinter(GameScreen& screen, PrinterLog& printer);

// INP: the other input device, used from the next move entry on. Ends move
// entry with nextStep 2.
[[noreturn]] void SwitchInputDevice(MoveEntry& entry);

}  // namespace darv
