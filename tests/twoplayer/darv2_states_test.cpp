/*
 * Checks the turn cycle of the two-player program by comparing NextState with a table written out
 * by hand. The single test passes that table to the shared ExpectTransitions helper, which reaches
 * the function under test through a small lambda. Because the table is not derived from the code
 * it checks, a new or changed transition has to be entered here too.
 */
#include "twoplayer/darv2_states.h"

#include <gtest/gtest.h>

#include "common/transition_table.h"

namespace darv {
namespace {

using S = Darv2State;
using E = Darv2Event;

using Transition = testing::Transition<S, E>;

// The two-player program's turn cycle: every state, every event its work
// can end in, and the state that follows.
// clang-format off
constexpr Transition kTransitions[] = {
    {S::Title,        E::NewGameChosen,  S::NewGame},
    {S::Title,        E::ContinueChosen, S::ContinueGame},
    {S::ContinueGame, E::NewGameChosen,  S::NewGame},
    {S::ContinueGame, E::GameLoaded,     S::TurnStart},
    {S::ContinueGame, E::RestartChosen,  S::Restart},
    {S::ContinueGame, E::EndChosen,      S::EndProgram},
    {S::NewGame,      E::BoardDrawn,     S::TurnStart},
    {S::TurnStart,    E::TurnBegun,      S::PlayerMove},
    {S::TurnStart,    E::GameOver,       S::EndGame},
    {S::PlayerMove,   E::MoveMade,       S::TurnStart},
    {S::PlayerMove,   E::MoveTakenBack,  S::TurnStart},
    {S::PlayerMove,   E::EnterAgain,     S::TurnStart},
    {S::PlayerMove,   E::MoveRefused,    S::PlayerMove},
    {S::PlayerMove,   E::GameOver,       S::EndGame},
    {S::PlayerMove,   E::RestartChosen,  S::Restart},
    {S::PlayerMove,   E::EndChosen,      S::EndProgram},
    {S::EndGame,      E::RestartChosen,  S::Restart},
    {S::EndGame,      E::EndChosen,      S::EndProgram},
};
// clang-format on

TEST(Darv2States, EachEventOfAStateLeadsToItsNextStateAndNoOtherLeavesIt) {
    // Restart and EndProgram occur in the table only as next states, so no row starts from them. A
    // refused move is a row like the others: PlayerMove with MoveRefused must give PlayerMove
    // again.
    testing::ExpectTransitions<S, E>(kTransitions, S::EndProgram, E::EndChosen,
                                     [](S state, E event) { return NextState(state, event); });
}

}  // namespace
}  // namespace darv
