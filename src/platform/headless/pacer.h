#pragma once

#include <cstdint>

#include "platform/headless/baton.h"
#include "platform/headless/virtual_clock.h"

namespace darv {

// Decides, on the program's side, how far the virtual clock may move before
// control goes back to the driver. The driver grants either a span of time
// (`run`) or a run until the program waits for a key, with a limit of time
// for programs that never wait.
class Pacer {
public:
    // One idle call while a span of time is granted lets this much pass, so
    // that a program's wait loop sees the time go by in small steps.
    static constexpr std::int64_t kIdleStepMicros = 10'000;

    Pacer(VirtualClock& clock, Baton& baton) : clock_(clock), baton_(baton) {}

    // Driver side, before resuming the program; no further than the clock's
    // capacity.
    void GrantSpan(std::int64_t micros);
    void GrantUntilWaiting(std::int64_t limitMicros);

    // Program side: time that has to pass (a sleep, a foreground sound).
    // When it goes beyond the grant, the rest passes in later grants.
    void PassTime(std::int64_t micros);
    // Program side: nothing to do until the user acts.
    void Idle(bool keyQueued);

private:
    enum class Grant { Span, UntilWaiting };
    std::int64_t Allowance() const { return deadlineMicros_ - clock_.ElapsedMicros(); }

    VirtualClock& clock_;
    Baton& baton_;
    Grant grant_ = Grant::UntilWaiting;
    std::int64_t deadlineMicros_ = 0;
};

}  // namespace darv
