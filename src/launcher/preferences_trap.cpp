#include "launcher/preferences_trap.h"

#include <string>
#include <variant>

#include "launcher/preferences_file.h"
#include "launcher/settings_screen.h"
#include "platform/keyboard.h"

namespace darv {

LauncherOutcome ReadAndApplyPreferences(Launcher& launcher) {
    const auto read = ReadPreferences(launcher.platform.disk);
    if (const auto* failure = std::get_if<DiskError>(&read)) {
        return DiskTrapOutcome(*failure);
    }
    launcher.settings = std::get<DisplaySettings>(read);
    ApplyDisplaySettings(launcher.platform, launcher.settings);
    return LauncherOutcome::Done;
}

LauncherOutcome DiskTrapOutcome(DiskError failure) {
    if (failure == DiskError::None) return LauncherOutcome::Done;
    if (failure == DiskError::FileNotFound) return LauncherOutcome::FileNotFound;
    return LauncherOutcome::DiskFailed;
}

void ShowMissingPreferencesNotice(Launcher& launcher) {
    Adapter& display = launcher.platform.display;
    ShowTitle(display);
    launcher.titleShown = true;
    display.PrintAt(12, 3, "`DARVOLT.PRF' NOT ON DISKETTE");
    display.PrintAt(14, 4, "PRESS ANY KEY TO CONTINUE");
    launcher.keys.WaitKey();
}

LauncherOutcome AwaitDiskErrorChoice(Launcher& launcher) {
    Adapter& display = launcher.platform.display;
    // Every failure says what R and Escape do, a damaged file and a full
    // diskette as well as the drive's own errors: a silent wait would leave
    // the person guessing.
    display.ClearScreen();
    display.PrintAt(1, 1, "  DISK ERROR\r  PRESS <R>-RETRY OR <ESC>-TERMINATE");
    for (;;) {
        const std::string& key = launcher.keys.WaitKey();
        if (key == "R") return LauncherOutcome::Retry;
        if (key.size() == 1 && key[0] == keys::kEscape) {
            display.ClearScreen();
            return LauncherOutcome::Quit;
        }
    }
}

}  // namespace darv
