#pragma once

#include "game/core/move_clock.h"
#include "opponent/search.h"
#include "platform/clock.h"

namespace darv {

// How long the computer's turn waits between two looks at the keys while it
// goes on thinking: short enough that Escape and F3 act at once, long enough
// that the processor stays idle.
inline constexpr double kThinkingLookSeconds = 0.01;

// Today's machines find the computer's move in milliseconds, where it once
// thought for seconds; in those seconds the person saw the thinking figure,
// could take his move back with Escape and could stop self-play with F3. A
// search that has ended before the steady-clock time `untilSeconds` goes on
// "thinking" until then: the keys are polled as the search polls them and
// the move clock runs. Returns TakeBack when Escape took the person's move
// back meanwhile, else Nothing; a time already passed returns at once,
// without a look at the keys.
SearchPoll ThinkUntil(double untilSeconds, Clock& clock, MoveClock& moveClock, SearchHooks& hooks);

}  // namespace darv
