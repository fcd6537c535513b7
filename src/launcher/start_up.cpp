#include "launcher/start_up.h"

#include "launcher/adapter_check.h"
#include "screen/display_setup.h"

namespace darv {

namespace {

// Joystick A answers with a count above 0; an absent stick reads 0.
void ProbeJoystick(Platform& platform) {
    const bool present = platform.joystick.Read(Stick::A).horizontal > 0;
    platform.memory.Poke(address::kHandoffBlock + 2, present ? 1 : 0);
}

}  // namespace

LauncherOutcome StartUp(Launcher& launcher) {
    Platform& platform = launcher.platform;
    Adapter& display = platform.display;
    display.SetTextMode(40);
    ProbeJoystick(platform);
    display.SetKeyLegendVisible(false);
    display.ClearScreen();
    display.SetCursorVisible(false);

    if (!ColourAdapterPresent(platform.memory)) {
        ReportMissingAdapter(platform);
        launcher.exitStatus = 1;
        return LauncherOutcome::NoAdapter;
    }
    // The equipment byte set to 40 x 25 colour, which the game programs rely
    // on for their own modes, and the adapter taken through its modes.
    ResetDisplay(display, platform.memory);
    return LauncherOutcome::Done;
}

}  // namespace darv
