#pragma once

#include <cstdint>

#include "game/core/game.h"
#include "game/oneplayer/cycle_state.h"
#include "game/oneplayer/darv1_commands.h"
#include "opponent/search.h"

namespace darv {

// The computer's search looks at the keyboard after every square of its scan
// and keeps the move clock running while it thinks.
class Darv1SearchHooks final : public SearchHooks {
public:
    Darv1SearchHooks(Game& game, const CycleState& cycle, Darv1Commands& commands)
        : game_(game), cycle_(cycle), commands_(commands) {}

    // Called as a search begins. A search begun in self-play makes its move
    // even when SLF switches self-play off during it (the board may stand
    // turned for the person's side), so Escape takes nothing back in it.
    void StartSearch(bool selfPlay) { searchBegunInSelfPlay_ = selfPlay; }
    // Self-play off: Escape takes the person's move back (in a search begun
    // without self-play, while there is a move of his to take back), every
    // other key is swallowed. Self-play on: a function key runs the self-play
    // table, everything else (Escape included) is swallowed.
    SearchPoll PollKey() override;
    // Runs for every person's piece of every candidate position; only one
    // call in kTicksBetweenClockLooks reads the clock, so the search stays fast.
    void TickMoveClock() override;

    static constexpr std::uint32_t kTicksBetweenClockLooks = 64;

private:
    Game& game_;
    const CycleState& cycle_;
    Darv1Commands& commands_;
    std::uint32_t ticksSinceClockLook_ = 0;
    bool searchBegunInSelfPlay_ = false;
};

}  // namespace darv
