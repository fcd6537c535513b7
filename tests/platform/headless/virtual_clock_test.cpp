/*
 * Checks the arithmetic of VirtualClock, which moves only when Advance is called, and of ToMicros,
 * which turns seconds into its unit.
 */
#include "platform/headless/virtual_clock.h"

#include <gtest/gtest.h>

namespace darv {
namespace {

TEST(VirtualClock, StartsAtTheChosenTimeAndTickByte) {
    const VirtualClock clock(13 * 3600 + 7 * 60 + 9, 200);
    EXPECT_EQ(clock.TimeOfDay(), "13:07:09");
    // Choosing the low byte can shift the count by up to 255 ticks, hence the tolerance.
    EXPECT_EQ(clock.TickCount() & 0xFF, 200u);
    // Near what a timer shows at that time of day (18.2 ticks a second).
    EXPECT_NEAR(clock.TickCount(), (13 * 3600 + 7 * 60 + 9) * 18.2, 256);
}

TEST(VirtualClock, TicksAndSecondsFollowElapsedTime) {
    VirtualClock clock(23 * 3600 + 59 * 60 + 59, 0);
    const std::uint32_t start = clock.TickCount();
    // One microsecond short of a second: 18.2 ticks count as 18, and the time still shows 59.
    clock.Advance(ToMicros(0.999999));
    EXPECT_EQ(clock.TimeOfDay(), "23:59:59");
    EXPECT_EQ(clock.TickCount() - start, 18u);
    clock.Advance(1);
    EXPECT_EQ(clock.TimeOfDay(), "00:00:00");  // wraps at midnight
    clock.Advance(ToMicros(9.0));
    EXPECT_EQ(clock.TickCount() - start, 182u);
    EXPECT_DOUBLE_EQ(clock.ElapsedSeconds(), 10.0);
}

TEST(VirtualClock, SecondsRoundToWholeMicroseconds) {
    EXPECT_EQ(ToMicros(0.1), 100'000);
    EXPECT_EQ(ToMicros(2 / 18.2), 109'890);
    // Negative times become zero, so the clock cannot be turned back.
    EXPECT_EQ(ToMicros(-1), 0);
}

}  // namespace
}  // namespace darv
