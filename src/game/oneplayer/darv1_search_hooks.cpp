/*
 * Lets a running search react to keys and keep the move clock going, with self-play deciding what
 * a key may do.
 */
#include "game/oneplayer/darv1_search_hooks.h"

#include "input/function_keys.h"

namespace darv {

SearchPoll Darv1SearchHooks::PollKey() {
    KeyReader& keyReader = game_.keys;
    if (keyReader.Poll().empty()) return SearchPoll::Nothing;
    if (cycle_.selfPlay) {
        if (!keyReader.IsExtended()) return SearchPoll::Nothing;
        // Every command of the self-play table returns to the search.
        DispatchFunctionKey(keyReader, commands_.SelfPlayTable());
        return SearchPoll::SkipEarlyStop;
    }
    // The mark from the start of the search still holds after self-play is switched off, so Escape
    // stays without effect until a new search begins.
    const bool takeBack = keyReader.FirstCode() == keys::kEscape && !searchBegunInSelfPlay_ &&
                          game_.TakeBackAllowed();
    return takeBack ? SearchPoll::TakeBack : SearchPoll::Nothing;
}

void Darv1SearchHooks::TickMoveClock() {
    // Calls 1 to 63 return here; call 64 sets the count back to 0 and looks at the clock.
    if (++ticksSinceClockLook_ < kTicksBetweenClockLooks) return;
    ticksSinceClockLook_ = 0;
    game_.clock.TickMoveClock();
}

}  // namespace darv
