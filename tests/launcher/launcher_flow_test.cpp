// Which step of the launcher follows which outcome.

#include <gtest/gtest.h>

#include "launcher/launcher_flow.h"

namespace darv {
namespace {

using State = LauncherState;
using Outcome = LauncherOutcome;

struct Transition {
    State state;
    Outcome outcome;
    State next;
};

TEST(LauncherFlow, EveryOutcomeLeadsWhereTheLauncherGoesOn) {
    const Transition kTransitions[] = {
        {State::StartUp, Outcome::Done, State::ReadPreferences},
        {State::StartUp, Outcome::NoAdapter, State::Ended},
        {State::ReadPreferences, Outcome::Done, State::Title},
        {State::ReadPreferences, Outcome::FileNotFound, State::MissingPreferences},
        {State::ReadPreferences, Outcome::DiskFailed, State::DiskErrorWait},
        // The missing file's dialogue saves a new one; its failures are trapped as well.
        {State::MissingPreferences, Outcome::Done, State::Title},
        {State::MissingPreferences, Outcome::FileNotFound, State::MissingPreferences},
        {State::MissingPreferences, Outcome::DiskFailed, State::DiskErrorWait},
        // R reads the file again, also after a failed save.
        {State::DiskErrorWait, Outcome::Retry, State::ReadPreferences},
        {State::DiskErrorWait, Outcome::Quit, State::Ended},
        {State::Title, Outcome::Done, State::SettingsScreen},
        {State::SettingsScreen, Outcome::ChangeDisplay, State::DisplayDialogue},
        {State::SettingsScreen, Outcome::StartGame, State::ProgramChoice},
        // Ctrl+S comes back to the settings screen, without the title.
        {State::DisplayDialogue, Outcome::Done, State::SettingsScreen},
        {State::DisplayDialogue, Outcome::FileNotFound, State::MissingPreferences},
        {State::DisplayDialogue, Outcome::DiskFailed, State::DiskErrorWait},
        {State::ProgramChoice, Outcome::OtherKey, State::ProgramChoice},
        {State::ProgramChoice, Outcome::StartError, State::StartFailed},
        {State::StartFailed, Outcome::Retry, State::ProgramChoice},
        {State::StartFailed, Outcome::Quit, State::Ended},
    };
    for (const Transition& t : kTransitions) {
        EXPECT_EQ(NextLauncherState(t.state, t.outcome), t.next)
            << static_cast<int>(t.state) << " " << static_cast<int>(t.outcome);
    }
}

}  // namespace
}  // namespace darv
