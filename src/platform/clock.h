#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace darv {

// The PC's timer ticks 18.2 times a second.
inline constexpr double kTicksPerSecond = 18.2;
// Empty-loop counts of the original busy pauses are mapped to real time at
// this rate: a count of 4000 lasts a tenth of a second.
inline constexpr double kPauseLoopsPerSecond = 40000.0;

class Clock {
public:
    virtual ~Clock() = default;
    // Time of day as "HH:MM:SS".
    virtual std::string TimeOfDay() = 0;
    // Today's date as "YYYY.MM.DD", the form of a game record's Date tag: the host's local date
    // unless the backend keeps a calendar of its own.
    virtual std::string Date() {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        if (::localtime_r(&now, &local) == nullptr) return "????.??.??";
        char text[16];
        std::strftime(text, sizeof text, "%Y.%m.%d", &local);
        return text;
    }
    // Timer ticks since midnight (the low byte is what 0000:046C shows).
    virtual std::uint32_t TickCount() = 0;
    // Seconds from a steady clock that never jumps; only differences matter.
    virtual double SteadySeconds() = 0;
    // Waits without using the processor; the window stays alive meanwhile.
    virtual void Sleep(double seconds) = 0;
    // A busy pause of the original program, given as its empty-loop count.
    void Pause(int loopCount) { Sleep(loopCount / kPauseLoopsPerSecond); }
};

}  // namespace darv
