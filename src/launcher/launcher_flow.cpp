#include "launcher/launcher_flow.h"

#include <cassert>

namespace darv {

namespace {

using State = LauncherState;
using Outcome = LauncherOutcome;

// The one error trap of the preferences file, for reading and saving alike.
State AfterDiskTrap(Outcome outcome) {
    return outcome == Outcome::FileNotFound ? State::MissingPreferences : State::DiskErrorWait;
}

bool IsDiskTrap(Outcome outcome) {
    return outcome == Outcome::FileNotFound || outcome == Outcome::DiskFailed;
}

}  // namespace

LauncherState NextLauncherState(LauncherState state, LauncherOutcome outcome) {
    switch (state) {
        case State::StartUp:
            if (outcome == Outcome::Done) return State::ReadPreferences;
            if (outcome == Outcome::NoAdapter) return State::Ended;
            break;
        case State::ReadPreferences:
        case State::MissingPreferences:
        case State::DisplayDialogue:
            if (IsDiskTrap(outcome)) return AfterDiskTrap(outcome);
            if (outcome != Outcome::Done) break;
            // Ctrl+S comes back to the settings screen; the other two go on
            // with the title step.
            return state == State::DisplayDialogue ? State::SettingsScreen : State::Title;
        case State::DiskErrorWait:
            if (outcome == Outcome::Retry) return State::ReadPreferences;
            if (outcome == Outcome::Quit) return State::Ended;
            break;
        case State::Title:
            if (outcome == Outcome::Done) return State::SettingsScreen;
            break;
        case State::SettingsScreen:
            if (outcome == Outcome::ChangeDisplay) return State::DisplayDialogue;
            if (outcome == Outcome::StartGame) return State::ProgramChoice;
            break;
        case State::ProgramChoice:
            if (outcome == Outcome::OtherKey) return State::ProgramChoice;
            if (outcome == Outcome::StartError) return State::StartFailed;
            break;
        case State::StartFailed:
            if (outcome == Outcome::Retry) return State::ProgramChoice;
            if (outcome == Outcome::Quit) return State::Ended;
            break;
        case State::Ended:
            break;
    }
    assert(false && "no such step of the launcher");
    return State::Ended;
}

}  // namespace darv
