#pragma once

#include <gtest/gtest.h>

#include "fakes.h"
#include "screen/game_screen.h"

namespace darv::testing {

// A game screen on a fresh adapter with recorded sounds and virtual time.
class ScreenTest : public ::testing::Test {
protected:
    explicit ScreenTest(int colourDisplay = 1, const ScreenProfile& profile = profiles::kOnePlayer)
        : screen(display, clock, speaker, memory, profile, colourDisplay, 45) {}

    void BuildBoardScreen(const Board& board, int humanColour) {
        screen.DrawBoardScreen(board, shown, humanColour);
    }

    Adapter display;
    FakeClock clock;
    RecordingSpeaker speaker;
    FakeMemory memory;
    ShownBoard shown;
    GameScreen screen;
};

}  // namespace darv::testing
