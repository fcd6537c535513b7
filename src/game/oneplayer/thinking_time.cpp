#include "game/oneplayer/thinking_time.h"

#include <algorithm>

namespace darv {

SearchPoll ThinkUntil(double untilSeconds, Clock& clock, MoveClock& moveClock, SearchHooks& hooks) {
    for (double leftSeconds = untilSeconds - clock.SteadySeconds(); leftSeconds > 0.0;) {
        const double stepSeconds = std::min(leftSeconds, kThinkingLookSeconds);
        clock.Sleep(stepSeconds);
        if (hooks.PollKey() == SearchPoll::TakeBack) return SearchPoll::TakeBack;
        moveClock.TickMoveClock();
        // Counted down as well as read: a command run by a key (a dialogue)
        // uses up the time it took, and the loop ends however the clock rounds.
        leftSeconds = std::min(leftSeconds - stepSeconds, untilSeconds - clock.SteadySeconds());
    }
    return SearchPoll::Nothing;
}

}  // namespace darv
