#include "game/core/move_clock.h"

#include <algorithm>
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

// Whether TickMoveClock updates at tick low byte `now` after an update at `last`.
bool UpdateDue(int now, int last) {
    const int passed = now - last;
    // Kept as the original program behaves: a wrapped byte is counted with
    // 255, not 256, so a wrap shows one tick less.
    return passed > kTicksBetweenUpdates || (now < last && passed + 255 > kTicksBetweenUpdates);
}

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
    if (UpdateDue(TickLowByte(clock_), clockTick)) ShowMoveClock();
}

double MoveClock::QuietSeconds() const {
    const int now = TickLowByte(clock_);
    int ticks = 0;
    while (ticks < 256 && !UpdateDue((now + ticks) & 0xFF, clockTick)) ++ticks;
    // The tick in progress may end at any moment: only the whole ticks after it are sure.
    return std::max(ticks - 1, 0) / kTicksPerSecond;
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
