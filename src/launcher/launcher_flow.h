#pragma once

namespace darv {

// Where the launcher stands. It runs from StartUp to the start of a game
// program, which does not return, or to Ended.
enum class LauncherState {
    StartUp,             // text mode, joystick probe, adapter check, colour adapter
    ReadPreferences,     // DARVOLT.PRF read and applied
    MissingPreferences,  // the title, the notice and the display dialogue
    DiskErrorWait,       // R reads the file again, Escape ends
    Title,               // cleared, with the title unless it was just shown
    SettingsScreen,      // Space or Ctrl+S
    DisplayDialogue,     // entered with Ctrl+S
    ProgramChoice,       // 1 or 2
    StartFailed,         // R or A
    Ended,
};

// How a step of the launcher came out.
enum class LauncherOutcome {
    Done,
    NoAdapter,
    FileNotFound,  // the preferences file is not on the diskette
    DiskFailed,    // any other failure of reading or writing it
    Retry,
    Quit,
    ChangeDisplay,
    StartGame,
    OtherKey,
    StartError,
};

// The state that follows an outcome. A pair that cannot occur ends the
// launcher (and fails an assert).
LauncherState NextLauncherState(LauncherState state, LauncherOutcome outcome);

}  // namespace darv
