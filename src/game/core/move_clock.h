#pragma once

#include "platform/adapter/adapter.h"
#include "platform/clock.h"

namespace darv {

// The clock of the move in progress, shown as MM:SS at clockRow, columns 34
// to 38. The display is brought up to date about once a second by
// TickMoveClock; the seconds it adds are measured on the steady clock, so a
// long wait between two updates (a dialogue, a press-any-key) loses no time.
class MoveClock {
public:
    // The clock starts at 00:00, so a ShowMoveClock before the first
    // StartMoveClock counts from here and not from the steady clock's origin.
    MoveClock(Clock& clock, Adapter& display)
        : clock_(clock), display_(display), countedUpTo_(clock.SteadySeconds()) {}

    // Restarts the clock at 00:00 for a new move (shows nothing).
    void StartMoveClock();
    // The cheap test: runs ShowMoveClock when more than 20 ticks have passed
    // since the last update. One TickCount call otherwise.
    void TickMoveClock();
    // How long TickMoveClock will certainly not update the display (0 when
    // it may at the next tick), for a wait that need not look sooner.
    double QuietSeconds() const;
    // Brings the clock up to date and prints it at clockRow, column 34.
    void ShowMoveClock();

    // Where the clock stands between two updates, so that a game kept and taken up again
    // counts on as it would have: the seconds not yet counted, the ticks since the update.
    struct Between {
        double uncountedSeconds = 0.0;
        int ticksSinceUpdate = 0;
    };
    Between SinceUpdate() const;
    void GoOnFrom(const Between& between);

    // The turn cycle says whose clock it is: row 23 while the person (or White) moves, row 22
    // while the computer (or Black) moves. Each row keeps the time last shown on it.
    void ShowOnRow(int row) { clockRow_ = row; }
    int ClockRow() const { return clockRow_; }

    int moveSeconds = 0;  // 0..59
    int moveMinutes = 0;  // 0 upwards; only the last two digits are shown
    int clockTick = 0;    // low byte of the tick count at the last update
    int clockSecond = 0;  // seconds field of the time of day at the last update

private:
    int clockRow_ = 23;
    Clock& clock_;
    Adapter& display_;
    // Steady-clock reading of the last whole second counted.
    double countedUpTo_;
};

}  // namespace darv
