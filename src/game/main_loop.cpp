/*
 * Drives the one-player game as a state machine: a state's function returns the next state, or
 * throws GoTo from deeper down, and both ways end in the same variable. StartUp and EndProgram are
 * handled by the loop itself, since they decide when it returns.
 */
#include "game/main_loop.h"

#include <cassert>

#include "game/darv1_turns.h"

namespace darv {

namespace {

Flow Step(Darv1Game& game, Flow state) {
    switch (state) {
        case Flow::NewGame:
            return NewGame(game);
        case Flow::ComputerTurn:
            return ComputerTurn(game);
        case Flow::AfterComputerMoveMade:
            return AfterComputerMoveMade(game);
        case Flow::AfterComputerMove:
            return AfterComputerMove(game);
        case Flow::HumanTurn:
            return HumanTurn(game);
        case Flow::ScanGameFiles:
            return ScanGameFiles(game);
        case Flow::EndGame:
            return EndGame(game);
        case Flow::StartUp:
        case Flow::EndProgram:
            break;
    }
    assert(false && "StartUp and EndProgram are left to RunMainLoop");
    // Where assert is compiled out, a state without a function ends the program instead of
    // looping.
    return Flow::EndProgram;
}

}  // namespace

Flow RunMainLoop(Darv1Game& game, Flow first) {
    Flow state = first;
    // Only a run that enters at StartUp starts up here; any later StartUp is a
    // restart, which needs a game built afresh by the caller.
    bool startedUp = first != Flow::StartUp;
    for (;;) {
        // The try stands inside the loop, so a transfer abandons only the current step and the
        // loop goes on with the state it names.
        try {
            if (state == Flow::StartUp) {
                // A run entered at HumanTurn has startedUp true from the beginning, so its first
                // StartUp already returns to the caller.
                if (startedUp) return Flow::StartUp;
                // Set before the call, so that a transfer to StartUp thrown during the start-up
                // counts as a restart too.
                startedUp = true;
                state = StartUp(game);
            } else if (state == Flow::EndProgram) {
                EndProgram(game);
                return Flow::EndProgram;
            } else {
                state = Step(game, state);
            }
        } catch (const GoTo& transfer) {
            state = transfer.state;
        }
    }
}

}  // namespace darv
