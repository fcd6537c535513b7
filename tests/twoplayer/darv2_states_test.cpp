#include "twoplayer/darv2_states.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace darv {
namespace {

using S = Darv2State;
using E = Darv2Event;

struct Transition {
    S state;
    E event;
    S next;
};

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
    std::set<std::pair<S, E>> listed;
    for (const Transition& t : kTransitions) {
        EXPECT_EQ(NextState(t.state, t.event), t.next)
            << static_cast<int>(t.state) << " " << static_cast<int>(t.event);
        listed.insert({t.state, t.event});
    }
    for (int state = 0; state <= static_cast<int>(S::EndProgram); ++state) {
        for (int event = 0; event <= static_cast<int>(E::EndChosen); ++event) {
            const auto pair = std::pair{static_cast<S>(state), static_cast<E>(event)};
            if (listed.contains(pair)) continue;
            EXPECT_EQ(NextState(pair.first, pair.second), std::nullopt) << state << " " << event;
        }
    }
}

}  // namespace
}  // namespace darv
