#include "platform/port_settings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/host/local_time.h"
#include "platform/picture/stick_axis.h"

namespace darv {
namespace {

TEST(ScreenshotName, DateAndTimeInTheName) {
    EXPECT_EQ(ScreenshotName(2024, 3, 7, 9, 5, 0), "darvolt-20240307-090500.png");
}

TEST(StickReadingOfAxis, EndsCentreAndDeadZone) {
    EXPECT_EQ(StickReadingOfAxis(-32768), 3);
    EXPECT_EQ(StickReadingOfAxis(32767), 100);
    EXPECT_EQ(StickReadingOfAxis(0), 51);
    EXPECT_EQ(StickReadingOfAxis(4000), 51);  // inside the dead zone
    EXPECT_EQ(StickReadingOfAxis(-4000), 51);
    EXPECT_GT(StickReadingOfAxis(6000), 51);
    EXPECT_LT(StickReadingOfAxis(-6000), 51);
    // Readings never go backwards as the stick travels.
    int previous = 0;
    for (int value = -32768; value <= 32767; value += 64) {
        const int reading = StickReadingOfAxis(static_cast<std::int16_t>(value));
        EXPECT_GE(reading, previous) << value;
        previous = reading;
    }
    // The cursor formula of joystick entry reaches both of its limits.
    EXPECT_GE(std::lround(std::abs(StickReadingOfAxis(32767) - 3) * 2.55), 236);
    EXPECT_GE(std::lround(std::abs(StickReadingOfAxis(32767) - 3) * 2.2), 190);
}

}  // namespace
}  // namespace darv
