#include "launcher/program_start.h"

#include <string>
#include <string_view>

namespace darv {

namespace {

// The program a key of the choice starts; empty for any other key.
std::string_view ProgramFor(const std::string& key) {
    if (key == "1") return "DARV1";
    if (key == "2") return "DARV2";
    return {};
}

}  // namespace

LauncherOutcome ChooseAndStartProgram(Launcher& launcher) {
    Adapter& display = launcher.platform.display;
    display.ClearScreen();
    display.PrintAt(3, 1, "Press - <1> for Player vs. Computer");
    display.PrintAt(5, 3, "or,   <2> for two Player game");
    const std::string_view program = ProgramFor(launcher.keys.WaitKey());
    if (program.empty()) return LauncherOutcome::OtherKey;
    launcher.platform.programs.Start(program);
    return LauncherOutcome::StartError;
}

LauncherOutcome AwaitStartErrorChoice(Launcher& launcher) {
    Adapter& display = launcher.platform.display;
    for (;;) {
        display.ClearScreen();
        display.PrintAt(3, 1, "ERROR : <R>-RETRY or, <A>-ABORT");
        const std::string& key = launcher.keys.WaitKey();
        if (key == "R") return LauncherOutcome::Retry;
        if (key == "A") {
            display.ClearScreen();
            return LauncherOutcome::Quit;
        }
    }
}

}  // namespace darv
