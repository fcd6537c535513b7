#include "game/core/move_clock.h"

#include <cmath>
#include <string>

#include "screen/layout.h"

namespace darv {
namespace {

// The tick count's low byte, as the timer's byte at 0000:046C shows it.
int TickLowByte(Clock& clock) {
    return static_cast<int>(clock.TickCount() & 0xFF);
}

// The seconds field: the last two characters of "HH:MM:SS".
int SecondsField(Clock& clock) {
    const std::string time = clock.TimeOfDay();
    if (time.size() < 2) return 0;
    return (time[time.size() - 2] - '0') * 10 + (time.back() - '0');
}

constexpr int kTicksBetweenUpdates = 20;

}  // namespace

void MoveClock::StartMoveClock() {
    clockTick = TickLowByte(clock_);
    clockSecond = SecondsField(clock_);
    countedUpTo_ = clock_.SteadySeconds();
    moveSeconds = 0;
    moveMinutes = 0;
}

MoveClock::Between MoveClock::SinceUpdate() const {
    return {clock_.SteadySeconds() - countedUpTo_, (TickLowByte(clock_) - clockTick) & 0xFF};
}

void MoveClock::GoOnFrom(const Between& between) {
    countedUpTo_ = clock_.SteadySeconds() - between.uncountedSeconds;
    clockTick = (TickLowByte(clock_) - between.ticksSinceUpdate) & 0xFF;
}

void MoveClock::TickMoveClock() {
    const int now = TickLowByte(clock_);
    const int passed = now - clockTick;
    // Kept as the original program behaves: a wrapped byte is counted with
    // 255, not 256, so a wrap shows one tick less.
    if (passed > kTicksBetweenUpdates || (now < clockTick && passed + 255 > kTicksBetweenUpdates)) {
        ShowMoveClock();
    }
}

void MoveClock::ShowMoveClock() {
    clockTick = TickLowByte(clock_);
    clockSecond = SecondsField(clock_);
    // Whole seconds from the steady clock, the fraction carried to the next
    // update, so a long stretch without updates loses nothing.
    const double elapsed = clock_.SteadySeconds() - countedUpTo_;
    const int wholeSeconds = elapsed > 0 ? static_cast<int>(std::floor(elapsed)) : 0;
    countedUpTo_ += wholeSeconds;
    moveSeconds += wholeSeconds;
    moveMinutes += moveSeconds / 60;
    moveSeconds %= 60;

    const auto digit = [](int value) { return static_cast<char>('0' + value % 10); };
    const std::string shown{digit(moveMinutes / 10), digit(moveMinutes), ':',
                            digit(moveSeconds / 10), digit(moveSeconds)};
    display_.PrintAt(clockRow_, layout::kClockColumn, shown);
}

}  // namespace darv
