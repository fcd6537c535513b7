#include "twoplayer/darv2.h"

#include <cassert>
#include <memory>

#include "game/core/main_loop.h"
#include "platform/memory.h"
#include "twoplayer/darv2_turns.h"

namespace darv {

namespace {

Darv2Event RunState(Darv2Game& game, Darv2State state) {
    switch (state) {
        case Darv2State::Title:
            return StartUp(game);
        case Darv2State::NewGame:
            return NewGame(game);
        case Darv2State::ContinueGame:
            return ContinueGame(game);
        case Darv2State::TurnStart:
            return TurnStart(game);
        case Darv2State::PlayerMove:
            return PlayerMove(game);
        case Darv2State::EndGame:
            return EndGame(game);
        case Darv2State::Restart:
        case Darv2State::EndProgram:
            break;
    }
    assert(false && "the last states have no work");
    return Darv2Event::EndChosen;
}

// Ctrl+R: text mode with the cursor hidden and shaped as scan lines 6 to 7,
// and the two hand-off values read at start-up written back, the sync value
// first, before start-up runs again.
void RestartProgram(Game& game) {
    Adapter& display = game.platform.display;
    display.SetTextMode(40);
    display.SetCursorVisible(false);
    display.SetCursorShape(6, 7);
    game.platform.memory.Poke(address::kHandoffBlock + 1, game.handoff.horizontalSync);
    game.platform.memory.Poke(address::kHandoffBlock, game.handoff.colourDisplay);
}

}  // namespace

Darv2State RunDarv2Game(Darv2Game& game, Darv2State first) {
    const Darv2State last = RunMainLoop(
        first,
        [&game](Darv2State state) {
            const std::optional<Darv2State> next = NextState(state, RunState(game, state));
            assert(next && "every state's work ends in one of its events");
            return next.value_or(Darv2State::EndProgram);
        },
        [](Darv2State state) {
            return state == Darv2State::Restart || state == Darv2State::EndProgram;
        },
        Darv2State::EndProgram);
    // A game left unfinished (Ctrl+R, Ctrl+E, the window closed) is kept as far as it went.
    game.game.recorder.Finish(GameEnd::Unfinished);
    if (last == Darv2State::EndProgram) {
        game.game.platform.display.ClearScreen();
    } else {
        RestartProgram(game.game);
    }
    return last;
}

int RunDarv2(Platform& platform) {
    for (;;) {
        auto game = std::make_unique<Darv2Game>(platform);
        if (RunDarv2Game(*game, Darv2State::Title) == Darv2State::EndProgram) return 0;
    }
}

}  // namespace darv
