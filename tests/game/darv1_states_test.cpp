/*
 * Compares NextState, which picks the one-player program's next state, with a hand-written list of
 * state, event and next state. ExpectTransitions receives the list and reaches NextState through a
 * lambda. An ordinary exchange of moves runs from HumanTurn through ComputerTurn,
 * AfterComputerMoveMade and AfterComputerMove back to HumanTurn; OpeningReplyMade skips
 * ComputerTurn, while MoveRefused and EnterAgain stay in HumanTurn. Restart and EndProgram appear
 * as targets but not as starting states, so the list gives them no way out.
 */
#include "game/oneplayer/darv1_states.h"

#include <gtest/gtest.h>

#include "common/transition_table.h"

namespace darv {
namespace {

using S = Darv1State;
using E = Darv1Event;

using Transition = testing::Transition<S, E>;

// The one-player program's turn cycle: every state, every event its work can
// end in, and the state that follows.
// clang-format off
constexpr Transition kTransitions[] = {
    {S::Title,                 E::NewGameChosen,    S::NewGame},
    {S::Title,                 E::ContinueChosen,   S::ContinueGame},
    {S::ContinueGame,          E::NewGameChosen,    S::NewGame},
    {S::ContinueGame,          E::GameLoaded,       S::HumanTurn},
    {S::ContinueGame,          E::RestartChosen,    S::Restart},
    {S::ContinueGame,          E::EndChosen,        S::EndProgram},
    {S::NewGame,               E::PersonTakesWhite, S::AfterComputerMove},
    {S::NewGame,               E::PersonTakesBlack, S::ComputerTurn},
    {S::ComputerTurn,          E::ComputerMoved,    S::AfterComputerMoveMade},
    {S::ComputerTurn,          E::MoveTakenBack,    S::HumanTurn},
    {S::ComputerTurn,          E::GameOver,         S::EndGame},
    {S::AfterComputerMoveMade, E::MoveShown,        S::AfterComputerMove},
    {S::AfterComputerMoveMade, E::GameOver,         S::EndGame},
    {S::AfterComputerMove,     E::PersonToMove,     S::HumanTurn},
    {S::AfterComputerMove,     E::EngineToMove,     S::ComputerTurn},
    {S::HumanTurn,             E::PersonMoved,      S::ComputerTurn},
    {S::HumanTurn,             E::OpeningReplyMade, S::AfterComputerMoveMade},
    {S::HumanTurn,             E::MoveRefused,      S::HumanTurn},
    {S::HumanTurn,             E::OtherSideMoves,   S::ComputerTurn},
    {S::HumanTurn,             E::EnterAgain,       S::HumanTurn},
    {S::HumanTurn,             E::SelfPlayStarted,  S::AfterComputerMove},
    {S::HumanTurn,             E::GameOver,         S::EndGame},
    {S::HumanTurn,             E::RestartChosen,    S::Restart},
    {S::HumanTurn,             E::EndChosen,        S::EndProgram},
    {S::EndGame,               E::RestartChosen,    S::Restart},
    {S::EndGame,               E::EndChosen,        S::EndProgram},
};
// clang-format on

TEST(Darv1States, EachEventOfAStateLeadsToItsNextStateAndNoOtherLeavesIt) {
    // EndProgram, which no row starts from, is passed together with EndChosen, the event on which
    // the three rows that reach it do so. A change to NextState has to be matched in the table:
    // ComputerTurn with MoveTakenBack, for instance, must give HumanTurn.
    testing::ExpectTransitions<S, E>(kTransitions, S::EndProgram, E::EndChosen,
                                     [](S state, E event) { return NextState(state, event); });
}

}  // namespace
}  // namespace darv
