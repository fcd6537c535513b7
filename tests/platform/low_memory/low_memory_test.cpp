/*
 * Reads and writes LowMemory by address and checks what answers there: the equipment byte, the
 * clock's tick count, the handoff block, the adapter's display memory, or nothing. The fixture
 * gives each test a new adapter and clock, and the test builds its LowMemory over them, so later
 * changes to either must show in the next Peek. The last two tests take the text form of the
 * handoff block by itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/adapter/adapter.h"
#include "platform/adapter/handoff_block.h"
#include "platform/low_memory/low_memory.h"

namespace darv {
namespace {

// Time moves only when a test sets ticks. The other answers are constants, and Sleep returns at
// once.
class FixedClock : public Clock {
public:
    std::string TimeOfDay() override { return "12:00:00"; }
    std::uint32_t TickCount() override { return ticks; }
    double SteadySeconds() override { return 0.0; }
    void Sleep(double) override {}
    std::uint32_t ticks = 0;
};

class LowMemoryTest : public ::testing::Test {
protected:
    Adapter adapter;
    FixedClock clock;
};

TEST_F(LowMemoryTest, ReportsAColourAdapterAndKeepsTheEquipmentByte) {
    LowMemory memory(adapter, clock);
    EXPECT_EQ(memory.Peek(address::kEquipmentByte), 0x21);
    EXPECT_EQ(memory.Peek(address::kEquipmentByte) & kEquipmentVideoMask, kEquipment80ColumnColour);
    memory.Poke(address::kEquipmentByte, 0x31);
    EXPECT_EQ(memory.Peek(address::kEquipmentByte), 0x31);
    EXPECT_EQ(memory.EquipmentByte(), 0x31);
}

TEST_F(LowMemoryTest, TickCountIsReadLittleEndianFromTheClock) {
    LowMemory memory(adapter, clock);
    clock.ticks = 0x0012A3F7;
    EXPECT_EQ(memory.Peek(address::kTickCount), 0xF7);
    EXPECT_EQ(memory.Peek(address::kTickCount + 1), 0xA3);
    EXPECT_EQ(memory.Peek(address::kTickCount + 2), 0x12);
    EXPECT_EQ(memory.Peek(address::kTickCount + 3), 0x00);
    // Changed after the memory was built, so the count has to be fetched at each Peek and not
    // copied once.
    clock.ticks = 0x0012A3F8;
    EXPECT_EQ(memory.Peek(address::kTickCount), 0xF8);
    memory.Poke(address::kTickCount, 0);  // the clock owns the count
    EXPECT_EQ(memory.Peek(address::kTickCount), 0xF8);
}

TEST_F(LowMemoryTest, HandoffBlockStartsAsGivenAndKeepsWrites) {
    LowMemory fresh(adapter, clock);
    EXPECT_EQ(fresh.Handoff(), (HandoffBlock{1, 45, 0}));
    LowMemory memory(adapter, clock, {.handoff = {0, 41, 1}});
    EXPECT_EQ(memory.Peek(0x04F0), 0);
    EXPECT_EQ(memory.Peek(0x04F1), 41);
    EXPECT_EQ(memory.Peek(0x04F2), 1);
    // Written out of order, to show that each of the three bytes is kept by itself.
    memory.Poke(0x04F2, 0);
    memory.Poke(0x04F0, 1);
    memory.Poke(0x04F1, 39);
    EXPECT_EQ(memory.Handoff(), (HandoffBlock{1, 39, 0}));
}

TEST_F(LowMemoryTest, DisplayMemoryAnswersThroughTheAdapter) {
    LowMemory memory(adapter, clock);
    memory.Poke(address::kDisplayMemory, 0xAA);
    EXPECT_EQ(memory.Peek(address::kDisplayMemory), 0xAA);
    EXPECT_EQ(adapter.ReadDisplayMemory(0), 0xAA);
    adapter.PrintAt(1, 2, "Z");
    // A text cell takes two bytes, the character and then its attribute, so row 1, column 2,
    // counted from 1, begins at offset 2.
    EXPECT_EQ(memory.Peek(address::kDisplayMemory + 2), 'Z');
    memory.Poke(address::kDisplayMemory + 0x3FFF, 0x11);
    EXPECT_EQ(adapter.ReadDisplayMemory(0x3FFF), 0x11);
}

TEST_F(LowMemoryTest, WithoutDisplayMemoryReadsFloatAndWritesAreLost) {
    LowMemory memory(adapter, clock, {.equipmentByte = 0x30, .displayMemoryAnswers = false});
    // The adapter still has its memory here, so the byte is compared with what it held before: the
    // poke must not get through to it.
    const std::uint8_t before = adapter.ReadDisplayMemory(0);
    memory.Poke(address::kDisplayMemory, 0xAA);
    EXPECT_EQ(memory.Peek(address::kDisplayMemory), 0xFF);
    EXPECT_EQ(adapter.ReadDisplayMemory(0), before);
    EXPECT_EQ(memory.Peek(address::kEquipmentByte), 0x30);
}

TEST_F(LowMemoryTest, OtherAddressesReadZeroAndKeepNothing) {
    LowMemory memory(adapter, clock);
    // Most of these lie right beside addresses that do answer: 0x040F and 0x0411 around the
    // equipment byte, 0x0470 after the tick count, 0x04EF and 0x04F3 around the handoff block,
    // 0xB7FFF and 0xBC000 around the 16 KB of display memory. A range one byte too long would fail
    // here.
    for (std::uint32_t address :
         {0x0000u, 0x040Fu, 0x0411u, 0x0470u, 0x04EFu, 0x04F3u, 0xB7FFFu, 0xBC000u}) {
        memory.Poke(address, 0x5A);
        EXPECT_EQ(memory.Peek(address), 0) << std::hex << address;
    }
}

TEST(HandoffBlockTest, FormatAndParseRoundTrip) {
    const HandoffBlock block{0, 39, 1};
    EXPECT_EQ(block.Format(), "0,39,1");
    EXPECT_EQ(HandoffBlock::Parse("0,39,1"), block);
    EXPECT_EQ(HandoffBlock::Parse("1,45,0"), HandoffBlock{});
    EXPECT_EQ(HandoffBlock::Parse("255,0,255"), (HandoffBlock{255, 0, 255}));
}

TEST(HandoffBlockTest, RejectsAnythingButThreeBytes) {
    // Wrong field counts, empty fields, blanks, signs and other separators all give nullopt. So
    // does 256, one more than a byte holds: it must not wrap round to 0.
    for (const char* text : {"", "1,45", "1,45,0,0", "1,,0", ",45,0", "1,45,", "a,45,0", "1, 45,0",
                             "1,45,0 ", "256,45,0", "-1,45,0", "1;45;0", "1,4500,0"}) {
        EXPECT_EQ(HandoffBlock::Parse(text), std::nullopt) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace darv
