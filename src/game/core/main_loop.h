#pragma once

#include "input/program_closed.h"

namespace darv {

// Runs a program's main loop: step runs the work of a state and returns the
// state that follows, until isLast says the program has come to one of its
// last states. Closing the window unwinds whatever waited for a key and goes
// to closedState, the program's end.
template <typename State, typename Step, typename IsLast>
State RunMainLoop(State state, Step step, IsLast isLast, State closedState) {
    while (!isLast(state)) {
        try {
            state = step(state);
        } catch (const ProgramClosed&) {
            state = closedState;
        }
    }
    return state;
}

}  // namespace darv
