#pragma once

#include "platform/clock.h"
#include "platform/headless/pacer.h"
#include "platform/headless/virtual_clock.h"

namespace darv {

// The program's view of the virtual clock: sleeping lets virtual time pass.
class HeadlessClock final : public Clock {
public:
    HeadlessClock(VirtualClock& clock, Pacer& pacer) : clock_(clock), pacer_(pacer) {}

    std::string TimeOfDay() override { return clock_.TimeOfDay(); }
    // The virtual machine's calendar stands still, so that every record it writes is the same.
    std::string Date() override { return "1984.01.01"; }
    std::uint32_t TickCount() override { return clock_.TickCount(); }
    double SteadySeconds() override { return clock_.ElapsedSeconds(); }
    void Sleep(double seconds) override { pacer_.PassTime(ToMicros(seconds)); }

private:
    VirtualClock& clock_;
    Pacer& pacer_;
};

}  // namespace darv
