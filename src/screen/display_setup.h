#pragma once

#include <cstdint>

#include "platform/adapter/adapter.h"
#include "platform/memory.h"

namespace darv {

// Brings the adapter into the known state every program starts from: the
// equipment byte says 40 x 25 colour text, then graphics, text, 80 and 40
// columns, the cursor hidden with scan lines 6 to 7.
void ResetDisplay(Adapter& display, Memory& memory);

// Register 2 of the display controller (horizontal sync position) places the
// picture on the monitor: index 2 to port 3D4h, the value to port 3D5h.
void WriteSyncRegister(Adapter& display, std::uint8_t horizontalSync);

// How a program restores the picture position after a mode change. The
// one-player program sets 40 columns first (which reprograms the display
// controller); the two-player program writes the register alone.
enum class SyncPolicy { FortyColumnsFirst, RegisterOnly };

void SetHorizontalSync(Adapter& display, std::uint8_t horizontalSync, SyncPolicy policy);

// The four colour numbers of the game screen (palette 1, background black).
struct ScreenColours {
    int lightSquareColour = 1;
    int darkSquareColour = 2;
    int whitePieceColour = 3;
    int blackPieceColour = 0;
    friend bool operator==(const ScreenColours&, const ScreenColours&) = default;
};

// colourDisplay is byte 0 of the hand-off block: 1 for a colour monitor,
// anything else for black and white (light squares white, White's pieces cyan).
ScreenColours ChooseColours(int colourDisplay);

}  // namespace darv
