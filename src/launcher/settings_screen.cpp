#include "launcher/settings_screen.h"

#include <string>

#include "platform/keyboard.h"
#include "platform/text/basic_numbers.h"

namespace darv {

void ShowTitle(Adapter& display) {
    display.ClearScreen();
    display.PrintAt(2, 1, "  `DARVOLT'\r  Version 1.1\r  Rebuilt for Linux and web browsers");
}

LauncherOutcome ShowSettingsScreen(Launcher& launcher) {
    Adapter& display = launcher.platform.display;
    const DisplaySettings& settings = launcher.settings;
    display.PrintAt(16, 1, "CURRENT DISPLAY CHARACTERISTICS ARE:");
    display.PrintAt(18, 5, settings.colourDisplay == 1 ? "- Color Display" : "- B/W Display");
    display.PrintAt(19, 5,
                    "- Horizontal Shift Value =" +
                        FormatInteger(kStandardHorizontalSync - settings.horizontalSync));
    display.PrintAt(22, 1,
                    "PRESS <SPACE BAR> to START GAME, OR,\r\r"
                    "      <CTRL+S> to Change Display Values");
    for (;;) {
        const std::string& key = launcher.keys.WaitKey();
        if (key.size() != 1) continue;
        if (key[0] == keys::kSpace) return LauncherOutcome::StartGame;
        if (key[0] == keys::kCtrlS) return LauncherOutcome::ChangeDisplay;
    }
}

}  // namespace darv
