// Joystick entry of two players: White points with joystick A, Black with
// joystick B when it answered at start-up, otherwise with A as well.

#include <gtest/gtest.h>

#include "darv2_session.h"

namespace darv {
namespace {

// Readings that put the cursor on a square: files 30 pixels wide (x = 2.55
// per count beyond 3), rows 24 pixels high (y = 2.2 per count).
struct Aim {
    int horizontal;
    int vertical;
};
constexpr Aim kE2{56, 73};
constexpr Aim kE4{56, 53};
constexpr Aim kE7{56, 18};
constexpr Aim kE5{56, 40};

class Darv2JoystickTest : public Darv2Test {
protected:
    // The sticks that answer the start-up probe.
    void Plug(bool stickB) {
        session_.SetStick(Stick::A, 51, 51);
        if (stickB) session_.SetStick(Stick::B, 51, 51);
    }
    void Choose(Stick stick, Aim aim) {
        session_.SetStick(stick, aim.horizontal, aim.vertical);
        ASSERT_EQ(session_.Wait(), WaitResult::Waiting);
        session_.PressButton(stick);
        ASSERT_EQ(session_.Wait(), WaitResult::Waiting);
    }
    // The squares, one by one, with the given stick.
    void Move(Stick stick, Aim from, Aim to) {
        Choose(stick, from);
        Choose(stick, to);
    }

    void SetUp() override {}
    void Start(bool stickB) {
        Plug(stickB);
        ASSERT_TRUE(session_.Start("DARV2"));
        ASSERT_EQ(session_.Wait(), WaitResult::Waiting);
        StartGame();
        EXPECT_EQ(Text(19, 32, 9), "INP->JSK ");
        ASSERT_EQ(Press("F5"), WaitResult::Waiting);
    }
};

TEST_F(Darv2JoystickTest, WithOneStickBothPlayersUseIt) {
    Start(/*stickB=*/false);
    Move(Stick::A, kE2, kE4);
    Move(Stick::A, kE7, kE5);
    EXPECT_EQ(LoggedMoves(), (std::vector<std::string>{"p E2-E4", "P E7-E5"}));
}

TEST_F(Darv2JoystickTest, WithTwoSticksEachPlayerHasHisOwn) {
    Start(/*stickB=*/true);
    // White's presses on B do not count.
    Choose(Stick::B, kE2);
    EXPECT_EQ(Text(10, 32, 9), "`FROM'   ");
    Move(Stick::A, kE2, kE4);
    // Black's on A do not count: B points for Black.
    Choose(Stick::A, kE7);
    EXPECT_EQ(Text(10, 32, 9), "`FROM'   ");
    Move(Stick::B, kE7, kE5);
    EXPECT_EQ(LoggedMoves(), (std::vector<std::string>{"p E2-E4", "P E7-E5"}));
}

}  // namespace
}  // namespace darv
