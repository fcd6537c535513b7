/*
 * Drives an Adapter through its port, memory and drawing calls and checks the state that results.
 * Register writes go through one helper as a pair of port writes, and the horizontal shift is then
 * read as a distance from the standard position of the current mode. The later tests look at the
 * bytes behind printed text and at the generation counter, which is compared before and after
 * single actions to see whether the picture counts as changed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/adapter/adapter.h"

namespace darv {
namespace {

// The index has to go out first: it selects the register that the write to port 3D5h then fills.
void WriteRegister(Adapter& adapter, std::uint8_t index, std::uint8_t value) {
    adapter.OutPort(0x3D4, index);
    adapter.OutPort(0x3D5, value);
}

// The shift is 8 pixels for each step below 45: 39 gives (45 - 39) * 8 = 48, and 255 gives (45 -
// 255) * 8 = -1680, so neither the position nor the shift is clamped.
TEST(SyncRegisterTest, RegisterTwoShiftsThePicture) {
    Adapter adapter;
    EXPECT_EQ(adapter.SyncPosition(), 45);
    EXPECT_EQ(adapter.HorizontalShiftPixels(), 0);
    WriteRegister(adapter, 2, 39);
    EXPECT_EQ(adapter.SyncPosition(), 39);
    EXPECT_EQ(adapter.HorizontalShiftPixels(), 48);  // smaller value: picture to the right
    WriteRegister(adapter, 2, 47);
    EXPECT_EQ(adapter.HorizontalShiftPixels(), -16);
    WriteRegister(adapter, 3, 10);  // another register leaves the position alone
    EXPECT_EQ(adapter.SyncPosition(), 47);
    // Any value is kept as it was written; the window decides how much of it shows.
    WriteRegister(adapter, 2, 0);
    EXPECT_EQ(adapter.SyncPosition(), 0);
    EXPECT_EQ(adapter.HorizontalShiftPixels(), 360);
    WriteRegister(adapter, 2, 255);
    EXPECT_EQ(adapter.SyncPosition(), 255);
    EXPECT_EQ(adapter.HorizontalShiftPixels(), -1680);
}

// Setting a mode discards the written position and takes up that mode's own standard. With 80
// columns this is 90 and a step is worth 4 pixels, so 88 gives (90 - 88) * 4 = 8.
TEST(SyncRegisterTest, EveryModeChangeRestoresTheStandardPosition) {
    Adapter adapter;
    WriteRegister(adapter, 2, 40);
    adapter.SetGraphicsMode();
    EXPECT_EQ(adapter.SyncPosition(), 45);
    WriteRegister(adapter, 2, 40);
    adapter.SetTextMode(80);
    EXPECT_EQ(adapter.SyncPosition(), 90);
    EXPECT_EQ(adapter.HorizontalShiftPixels(), 0);
    WriteRegister(adapter, 2, 88);
    EXPECT_EQ(adapter.HorizontalShiftPixels(), 8);  // half-width character clocks
    adapter.SetTextMode(40);
    EXPECT_EQ(adapter.SyncPosition(), 45);
}

TEST(DisplayMemoryTest, TextCellsAreCharacterAndAttributePairs) {
    Adapter adapter;
    adapter.SetTextMode(40);
    adapter.PrintAt(2, 3, "Q");
    // Rows and columns count from 1 but cells from 0: row 2, column 3 is cell 40 + 2 = 42, so its
    // character lies at byte 84 and its attribute at byte 85.
    const std::uint32_t cell = 2 * (40 + 2);
    EXPECT_EQ(adapter.ReadDisplayMemory(cell), 'Q');
    EXPECT_EQ(adapter.ReadDisplayMemory(cell + 1), 0x07);
    adapter.WriteDisplayMemory(0, 0xAA);
    EXPECT_EQ(adapter.ReadDisplayMemory(0), 0xAA);
    EXPECT_EQ(adapter.CharacterAt(1, 1), 0xAA);
    adapter.WriteDisplayMemory(0x3FFF, 0x5A);  // beyond the shown page, still memory
    EXPECT_EQ(adapter.ReadDisplayMemory(0x3FFF), 0x5A);
}

// Each step either changes the picture (and must move Generation) or does not
// (and must leave it alone), so a backend presents exactly when it should.
struct Step {
    std::string name;
    std::function<void(Adapter&)> action;
    bool visible;
};

TEST(GenerationTest, ChangesExactlyOnVisibleChanges) {
    // The steps build on each other, so their order matters. The cursor is hidden before the text
    // and locate steps that must change nothing, and "fill nothing" starts on the pixel of colour
    // 2 set earlier, which is its own border. Even rows end at 100 * 80 = 1F40h and odd rows begin
    // at 2000h, so byte 1F50h belongs to no pixel.
    const Step steps[] = {
        {"print", [](Adapter& a) { a.PrintAt(1, 1, "A"); }, true},
        {"hide cursor", [](Adapter& a) { a.SetCursorVisible(false); }, true},
        {"same text, hidden cursor", [](Adapter& a) { a.PrintAt(1, 1, "A"); }, false},
        {"locate, hidden cursor", [](Adapter& a) { a.Locate(10, 10); }, false},
        {"cursor shape, hidden", [](Adapter& a) { a.SetCursorShape(0, 7); }, false},
        {"text colours, same border", [](Adapter& a) { a.SetTextColours(3, 1, 0); }, false},
        {"border", [](Adapter& a) { a.SetTextColours(3, 1, 4); }, true},
        {"burst off", [](Adapter& a) { a.SetColourBurst(false); }, true},
        {"burst off again", [](Adapter& a) { a.SetColourBurst(false); }, false},
        {"register 2", [](Adapter& a) { WriteRegister(a, 2, 40); }, true},
        {"register 2 same value", [](Adapter& a) { WriteRegister(a, 2, 40); }, false},
        {"other register", [](Adapter& a) { WriteRegister(a, 9, 7); }, false},
        {"read back", [](Adapter& a) { (void)a.CharacterAt(1, 1); }, false},
        {"graphics mode", [](Adapter& a) { a.SetGraphicsMode(); }, true},
        {"graphics colours", [](Adapter& a) { a.SetGraphicsColours(1, 0); }, true},
        {"graphics colours same", [](Adapter& a) { a.SetGraphicsColours(1, 0); }, false},
        {"border in graphics", [](Adapter& a) { a.SetTextColours(7, 0, 0); }, false},
        {"pixel", [](Adapter& a) { a.SetPixel(5, 5, 2); }, true},
        {"same pixel", [](Adapter& a) { a.SetPixel(5, 5, 2); }, false},
        {"off-screen pixel", [](Adapter& a) { a.SetPixel(-5, 5, 2); }, false},
        {"locate in graphics", [](Adapter& a) { a.Locate(3, 3); }, false},
        {"cursor shown in graphics", [](Adapter& a) { a.SetCursorVisible(true); }, false},
        {"fill nothing", [](Adapter& a) { a.Fill(5, 5, 1, 2); }, false},
        {"blank over blank", [](Adapter& a) { a.PrintAt(20, 20, " "); }, false},
        {"fill", [](Adapter& a) { a.Fill(0, 0, 1, 2); }, true},
        {"display memory same", [](Adapter& a) { a.WriteDisplayMemory(0, a.ReadDisplayMemory(0)); },
         false},
        {"display memory", [](Adapter& a) { a.WriteDisplayMemory(0, 0xAA); }, true},
        {"memory past the picture", [](Adapter& a) { a.WriteDisplayMemory(0x1F50, 1); }, false},
    };
    Adapter adapter;
    for (const Step& step : steps) {
        // Taken anew for each step, so a change made by one step is not counted for the next.
        const std::uint64_t before = adapter.Generation();
        step.action(adapter);
        EXPECT_EQ(adapter.Generation() != before, step.visible) << step.name;
    }
}

}  // namespace
}  // namespace darv
