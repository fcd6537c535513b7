// The launcher's test for the Color/Graphics Adapter.

#include <gtest/gtest.h>

#include "launcher/adapter_check.h"
#include "platform/low_memory/low_memory.h"

namespace darv {
namespace {

class StillClock final : public Clock {
public:
    std::string TimeOfDay() override { return "12:00:00"; }
    std::uint32_t TickCount() override { return 0; }
    double SteadySeconds() override { return 0; }
    void Sleep(double) override {}
};

TEST(AdapterCheck, EquipmentByteOrDisplayMemoryShowsTheAdapter) {
    struct Case {
        std::uint8_t equipmentByte;
        bool displayMemoryAnswers;
        bool present;
        bool patternWritten;
    };
    const Case kCases[] = {
        {0x21, false, true, false},  // 80 x 25 colour
        {0x11, false, true, false},  // 40 x 25 colour
        {0x31, true, true, true},    // monochrome, and the colour adapter beside it
        {0x31, false, false, false}, {0x01, true, true, true},  // no video mode set up
        {0x01, false, false, false},
    };
    for (const Case& c : kCases) {
        Adapter adapter;
        StillClock clock;
        LowMemory memory(adapter, clock, {c.equipmentByte, {}, c.displayMemoryAnswers});
        EXPECT_EQ(ColourAdapterPresent(memory), c.present) << int(c.equipmentByte);
        EXPECT_EQ(adapter.ReadDisplayMemory(0) == 0xAA, c.patternWritten) << int(c.equipmentByte);
    }
}

}  // namespace
}  // namespace darv
