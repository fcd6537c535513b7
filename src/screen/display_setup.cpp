#include "screen/display_setup.h"

namespace darv {

namespace {
constexpr std::uint16_t kControllerIndexPort = 0x3D4;
constexpr std::uint16_t kControllerDataPort = 0x3D5;
constexpr std::uint8_t kSyncPositionRegister = 2;

// Sets 40 columns in the mode in force: the graphics mode is 40 columns wide,
// so it is set again there; either way the display controller is
// reprogrammed and register 2 goes back to its standard value.
void SetFortyColumns(Adapter& display) {
    if (display.Mode() == VideoMode::Graphics) {
        display.SetGraphicsMode();
    } else {
        display.SetTextMode(40);
    }
}
}  // namespace

void ResetDisplay(Adapter& display, Memory& memory) {
    const std::uint8_t equipment = memory.Peek(address::kEquipmentByte);
    memory.Poke(address::kEquipmentByte,
                static_cast<std::uint8_t>((equipment & 0xCF) | kEquipment40ColumnColour));
    display.SetGraphicsMode();
    display.SetTextMode(40);
    display.SetTextMode(80);
    display.SetTextMode(40);
    display.SetCursorVisible(false);
    display.SetCursorShape(6, 7);
}

void WriteSyncRegister(Adapter& display, std::uint8_t horizontalSync) {
    display.OutPort(kControllerIndexPort, kSyncPositionRegister);
    display.OutPort(kControllerDataPort, horizontalSync);
}

void SetHorizontalSync(Adapter& display, std::uint8_t horizontalSync, SyncPolicy policy) {
    if (policy == SyncPolicy::FortyColumnsFirst) SetFortyColumns(display);
    WriteSyncRegister(display, horizontalSync);
}

ScreenColours ChooseColours(int colourDisplay) {
    if (colourDisplay == 1) {
        return {.lightSquareColour = 1,
                .darkSquareColour = 2,
                .whitePieceColour = 3,
                .blackPieceColour = 0};
    }
    return {.lightSquareColour = 3,
            .darkSquareColour = 2,
            .whitePieceColour = 1,
            .blackPieceColour = 0};
}

}  // namespace darv
