/*
 * Checks how the display is prepared before any drawing: the reset to forty-column text, the
 * horizontal sync register and the choice of palette. Each test builds its own Adapter, puts it
 * into a state that differs from the expected one where that matters, calls one setup function and
 * reads the adapter or the fake memory back.
 */
#include "screen/display_setup.h"

#include <gtest/gtest.h>

#include "fakes.h"

namespace darv {
namespace {

using testing::FakeMemory;

TEST(ResetDisplayTest, SelectsFortyColumnColourTextInTheEquipmentByte) {
    struct Case {
        std::uint8_t before;
        std::uint8_t after;
    };
    // Bits 4 and 5 become 01 and the other bits stay: 0x2D (0010 1101) turns into 0x1D (0001
    // 1101), and 0xFF loses just bit 5.
    const Case cases[] = {{0x00, 0x10}, {0x30, 0x10}, {0x2D, 0x1D}, {0xFF, 0xDF}, {0x10, 0x10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        Adapter display;
        FakeMemory memory;
        memory.bytes[address::kEquipmentByte] = c.before;
        ResetDisplay(display, memory);
        EXPECT_EQ(memory.bytes[address::kEquipmentByte], c.after);
    }
}

TEST(ResetDisplayTest, EndsInFortyColumnTextWithTheCursorHidden) {
    Adapter display;
    FakeMemory memory;
    // Starting in graphics means that Text40 below must come from the reset.
    display.SetGraphicsMode();
    ResetDisplay(display, memory);

    EXPECT_EQ(display.Mode(), VideoMode::Text40);
    EXPECT_FALSE(display.CursorVisible());
}

TEST(SetHorizontalSyncTest, RegisterHoldsTheValueAfterEitherPolicy) {
    for (SyncPolicy policy : {SyncPolicy::FortyColumnsFirst, SyncPolicy::RegisterOnly}) {
        Adapter display;
        display.SetGraphicsMode();
        SetHorizontalSync(display, 41, policy);
        EXPECT_EQ(display.SyncPosition(), 41);
        // The forty-column step of FortyColumnsFirst must not drop a graphics screen back to text.
        EXPECT_EQ(display.Mode(), VideoMode::Graphics);
    }
}

TEST(SetHorizontalSyncTest, OnlyTheOnePlayerPolicySetsFortyColumns) {
    Adapter display;
    display.SetTextMode(80);
    SetHorizontalSync(display, 43, SyncPolicy::FortyColumnsFirst);
    EXPECT_EQ(display.Mode(), VideoMode::Text40);

    // The first half left forty columns, so eighty are set again before RegisterOnly is tried.
    display.SetTextMode(80);
    SetHorizontalSync(display, 43, SyncPolicy::RegisterOnly);
    EXPECT_EQ(display.Mode(), VideoMode::Text80);
    EXPECT_EQ(display.SyncPosition(), 43);
}

TEST(ChooseColoursTest, ColourAndBlackAndWhiteDisplays) {
    const ScreenColours colour = ChooseColours(1);
    EXPECT_EQ(colour, (ScreenColours{.lightSquareColour = 1,
                                     .darkSquareColour = 2,
                                     .whitePieceColour = 3,
                                     .blackPieceColour = 0}));
    const ScreenColours blackAndWhite{.lightSquareColour = 3,
                                      .darkSquareColour = 2,
                                      .whitePieceColour = 1,
                                      .blackPieceColour = 0};
    // Any value other than 1, even a negative one, counts as black and white.
    for (int other : {0, 2, 255, -1}) EXPECT_EQ(ChooseColours(other), blackAndWhite);
}

}  // namespace
}  // namespace darv
