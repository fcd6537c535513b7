/*
 * Switches sound, legend page, printer log and input device on the objects passed in, keeping no
 * state of its own.
 */
#include "game/shared_commands.h"

namespace darv {

void SwitchSound(GameScreen& screen) {
    // Sound alternates between 1 and -1, unlike the printer's 1 and 0.
    screen.soundOn = -screen.soundOn;
    screen.ShowSwitchState(Switch::Sound, screen.soundOn == 1);
}

void ShowOtherLegendPage(GameScreen& screen) {
    screen.ShowLegendPage();
}

void SwitchPrinter(GameScreen& screen, PrinterLog& printer) {
    printer.printerOn = printer.printerOn == 1 ? 0 : 1;
    screen.ShowSwitchState(Switch::Printer, printer.printerOn == 1);
}

void SwitchInputDevice(MoveEntry& entry) {
    entry.joystickInput = entry.joystickInput == 1 ? 0 : 1;
    throw EndMoveEntry{2};
}

}  // namespace darv
