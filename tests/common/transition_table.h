#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <span>
#include <utility>

namespace darv::testing {

// One row of a main loop's turn cycle: a state, an event its work can end
// in, and the state that follows.
template <typename State, typename Event>
struct Transition {
    State state;
    Event event;
    State next;
};

// Each row's event leads to its next state, and no pair outside the table
// leaves a state: next must answer nothing for it. States and events are
// counted from 0 up to the last ones given.
template <typename State, typename Event, typename Next>
void ExpectTransitions(std::span<const Transition<State, Event>> table, State lastState,
                       Event lastEvent, Next next) {
    std::set<std::pair<State, Event>> listed;
    for (const Transition<State, Event>& t : table) {
        EXPECT_EQ(next(t.state, t.event), std::optional(t.next))
            << static_cast<int>(t.state) << " " << static_cast<int>(t.event);
        listed.insert({t.state, t.event});
    }
    for (int state = 0; state <= static_cast<int>(lastState); ++state) {
        for (int event = 0; event <= static_cast<int>(lastEvent); ++event) {
            const auto pair = std::pair{static_cast<State>(state), static_cast<Event>(event)};
            if (listed.contains(pair)) continue;
            EXPECT_EQ(next(pair.first, pair.second), std::nullopt) << state << " " << event;
        }
    }
}

}  // namespace darv::testing
