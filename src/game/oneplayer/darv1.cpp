#include "game/oneplayer/darv1.h"

#include <cassert>
#include <memory>

#include "game/core/main_loop.h"
#include "game/oneplayer/darv1_turns.h"

namespace darv {

namespace {

Darv1Event RunState(Darv1Game& game, Darv1State state) {
    switch (state) {
        case Darv1State::Title:
            return StartUp(game);
        case Darv1State::NewGame:
            return NewGame(game);
        case Darv1State::ContinueGame:
            return ContinueGame(game);
        case Darv1State::ComputerTurn:
            return ComputerTurn(game);
        case Darv1State::AfterComputerMoveMade:
            return AfterComputerMoveMade(game);
        case Darv1State::AfterComputerMove:
            return AfterComputerMove(game);
        case Darv1State::HumanTurn:
            return HumanTurn(game);
        case Darv1State::EndGame:
            return EndGame(game);
        case Darv1State::Restart:
        case Darv1State::EndProgram:
            break;
    }
    assert(false && "the last states have no work");
    return Darv1Event::EndChosen;
}

}  // namespace

Darv1State RunDarv1Game(Darv1Game& game, Darv1State first) {
    const Darv1State last = RunMainLoop(
        first,
        [&game](Darv1State state) {
            const Darv1Event event = RunState(game, state);
            const std::optional<Darv1State> next = NextState(state, event);
            assert(next && "every state's work ends in one of its events");
            return next.value_or(Darv1State::EndProgram);
        },
        [](Darv1State state) {
            return state == Darv1State::Restart || state == Darv1State::EndProgram;
        },
        Darv1State::EndProgram);
    // A game left unfinished (Ctrl+R, Ctrl+E, the window closed) is kept as far as it went.
    game.game.recorder.Finish(GameEnd::Unfinished);
    if (last == Darv1State::EndProgram) EndProgram(game);
    return last;
}

int RunDarv1(Platform& platform) {
    for (;;) {
        // Every start-up builds the whole game afresh: nothing of a previous
        // game survives a restart.
        auto game = std::make_unique<Darv1Game>(platform);
        if (RunDarv1Game(*game, Darv1State::Title) == Darv1State::EndProgram) return 0;
    }
}

}  // namespace darv
