#include "launcher/darvolt.h"

#include <cassert>

#include "input/program_closed.h"
#include "launcher/display_dialogue.h"
#include "launcher/launcher.h"
#include "launcher/launcher_flow.h"
#include "launcher/preferences_trap.h"
#include "launcher/program_start.h"
#include "launcher/settings_screen.h"
#include "launcher/start_up.h"

namespace darv {

namespace {

LauncherOutcome Step(Launcher& launcher, LauncherState state) {
    Adapter& display = launcher.platform.display;
    switch (state) {
        case LauncherState::StartUp:
            return StartUp(launcher);
        case LauncherState::ReadPreferences:
            return ReadAndApplyPreferences(launcher);
        case LauncherState::MissingPreferences:
            ShowMissingPreferencesNotice(launcher);
            return DiskTrapOutcome(RunDisplayDialogue(launcher));
        case LauncherState::DiskErrorWait:
            return AwaitDiskErrorChoice(launcher);
        case LauncherState::Title:
            display.ClearScreen();
            if (!launcher.titleShown) ShowTitle(display);
            return LauncherOutcome::Done;
        case LauncherState::SettingsScreen:
            return ShowSettingsScreen(launcher);
        case LauncherState::DisplayDialogue: {
            const LauncherOutcome saved = DiskTrapOutcome(RunDisplayDialogue(launcher));
            if (saved == LauncherOutcome::Done) display.ClearScreen();
            return saved;
        }
        case LauncherState::ProgramChoice:
            return ChooseAndStartProgram(launcher);
        case LauncherState::StartFailed:
            return AwaitStartErrorChoice(launcher);
        case LauncherState::Ended:
            break;
    }
    assert(false && "an ended launcher takes no more steps");
    return LauncherOutcome::Quit;
}

}  // namespace

int RunDarvolt(Platform& platform) {
    Launcher launcher(platform);
    for (LauncherState state = LauncherState::StartUp; state != LauncherState::Ended;) {
        try {
            state = NextLauncherState(state, Step(launcher, state));
        } catch (const ProgramClosed&) {
            // The window was closed while the launcher waited for a key.
            state = LauncherState::Ended;
        }
    }
    return launcher.exitStatus;
}

}  // namespace darv
