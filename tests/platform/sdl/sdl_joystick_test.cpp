// The game controller service against SDL's virtual joysticks: no display and
// no real device needed. The test sets a virtual device's axes and buttons the
// way a player would move the stick, and reads them back through the service.
#include "platform/sdl/sdl_joystick.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace darv {
namespace {

// The virtual controller's own layout: button 0 is A, buttons 11..14 the pad,
// axes 0 and 1 the left stick.
constexpr int kControllerButtonA = 0;
constexpr int kControllerPadUp = 11;
constexpr int kControllerPadLeft = 13;

enum class Kind { Controller, PlainJoystick };

const char* KindName(Kind kind) {
    return kind == Kind::Controller ? "GameController" : "PlainJoystick";
}
void PrintTo(Kind kind, std::ostream* out) {
    *out << KindName(kind);
}

struct VirtualStick {
    SDL_Joystick* handle = nullptr;  // the test's own, to move the stick
    Kind kind = Kind::Controller;
};

class SdlJoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test holds its own reference on the joystick subsystem, so that
        // devices can be plugged in before and after the service starts.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        if (SDL_NumJoysticks() != 0) GTEST_SKIP() << "a real joystick is connected";
    }
    void TearDown() override {
        joystick_.Close();
        while (!plugged_.empty()) Unplug(plugged_.front());
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    VirtualStick Plug(Kind kind) {
        const int index =
            kind == Kind::Controller
                ? SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0)
                : SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 1, 1);
        EXPECT_GE(index, 0) << SDL_GetError();
        VirtualStick stick{SDL_JoystickOpen(index), kind};
        EXPECT_NE(stick.handle, nullptr) << SDL_GetError();
        plugged_.push_back(stick);
        return stick;
    }
    void Unplug(VirtualStick stick) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(stick.handle);
        SDL_JoystickClose(stick.handle);
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
        }
        std::erase_if(plugged_, [&](const VirtualStick& s) { return s.handle == stick.handle; });
    }

    static void Move(VirtualStick stick, std::int16_t horizontal, std::int16_t vertical) {
        SDL_JoystickSetVirtualAxis(stick.handle, 0, horizontal);
        SDL_JoystickSetVirtualAxis(stick.handle, 1, vertical);
    }
    static void Hold(VirtualStick stick, bool down) {
        SDL_JoystickSetVirtualButton(
            stick.handle, stick.kind == Kind::Controller ? kControllerButtonA : 0, down ? 1 : 0);
    }
    // A press and release, each seen by one sampling pass as the event pump
    // makes them while latching.
    void Click(VirtualStick stick) {
        Hold(stick, true);
        joystick_.SampleButtons();
        Hold(stick, false);
        joystick_.SampleButtons();
    }

    SdlJoystick joystick_;
    std::vector<VirtualStick> plugged_;
};

// Each case once with a game controller and once with a plain joystick as
// the device under test.
class SdlJoystickKindTest : public SdlJoystickTest, public ::testing::WithParamInterface<Kind> {
protected:
    using SdlJoystickTest::Plug;
    VirtualStick Plug() { return Plug(GetParam()); }
};

TEST_F(SdlJoystickTest, AbsentSticksReadZeroAndNeverPress) {
    for (Stick stick : {Stick::A, Stick::B}) {
        const StickReading reading = joystick_.Read(stick);
        EXPECT_EQ(reading.horizontal, 0);
        EXPECT_EQ(reading.vertical, 0);
    }
    joystick_.SetButtonLatching(true);
    // Nothing to sample between the program's own looks: the window sleeps.
    EXPECT_FALSE(joystick_.SamplingButtons());
    joystick_.SampleButtons();
    EXPECT_FALSE(joystick_.ButtonPressed(Stick::A));
    EXPECT_FALSE(joystick_.ButtonPressed(Stick::B));
}

// The move cursor starts at a reading of 3 (left, top) and reaches its far
// limits near 96 across and 89 down, so the ends must be 3 and 100.
TEST_P(SdlJoystickKindTest, AxesSpanThreeToOneHundredWithTheCentreAtRest) {
    const VirtualStick stick = Plug();
    struct Case {
        std::int16_t horizontal, vertical;
        int expectedHorizontal, expectedVertical;
    };
    const Case cases[] = {
        {0, 0, 51, 51},          {-32768, 0, 3, 51},     // full left
        {32767, 0, 100, 51},                             // full right
        {0, -32768, 51, 3},                              // full up
        {0, 32767, 51, 100},                             // full down
        {-32767, 32767, 3, 100}, {3000, -3000, 51, 51},  // a worn stick resting off centre
        {-4500, 4500, 51, 51},
    };
    for (const Case& c : cases) {
        Move(stick, c.horizontal, c.vertical);
        const StickReading reading = joystick_.Read(Stick::A);
        EXPECT_EQ(reading.horizontal, c.expectedHorizontal) << c.horizontal << "," << c.vertical;
        EXPECT_EQ(reading.vertical, c.expectedVertical) << c.horizontal << "," << c.vertical;
    }
}

TEST_P(SdlJoystickKindTest, ReadingGrowsSmoothlyAcrossTheWholeTravel) {
    const VirtualStick stick = Plug();
    int previous = 0;
    for (int axis = -32768; axis <= 32767; axis += 256) {
        Move(stick, static_cast<std::int16_t>(axis), 0);
        const int reading = joystick_.Read(Stick::A).horizontal;
        ASSERT_GE(reading, 3) << axis;
        ASSERT_LE(reading, 100) << axis;
        if (previous != 0) {
            ASSERT_GE(reading, previous) << axis;
            ASSERT_LE(reading - previous, 2) << "a jump at " << axis;
        }
        previous = reading;
    }
}

TEST_P(SdlJoystickKindTest, PadOrHatStandsInForTheRestingStick) {
    const VirtualStick stick = Plug();
    if (stick.kind == Kind::Controller) {
        SDL_JoystickSetVirtualButton(stick.handle, kControllerPadLeft, 1);
        SDL_JoystickSetVirtualButton(stick.handle, kControllerPadUp, 1);
    } else {
        SDL_JoystickSetVirtualHat(stick.handle, 0, SDL_HAT_LEFTUP);
    }
    const StickReading reading = joystick_.Read(Stick::A);
    EXPECT_EQ(reading.horizontal, 3);
    EXPECT_EQ(reading.vertical, 3);
}

TEST_P(SdlJoystickKindTest, LatchRemembersEachPressUntilAskedOnce) {
    const VirtualStick stick = Plug();
    joystick_.SetButtonLatching(true);
    EXPECT_FALSE(joystick_.ButtonPressed(Stick::A));

    Click(stick);  // pressed and let go before the program asks
    EXPECT_TRUE(joystick_.ButtonPressed(Stick::A));
    EXPECT_FALSE(joystick_.ButtonPressed(Stick::A));

    Hold(stick, true);  // held down across several questions: one press
    EXPECT_TRUE(joystick_.ButtonPressed(Stick::A));
    EXPECT_FALSE(joystick_.ButtonPressed(Stick::A));
    joystick_.SampleButtons();
    EXPECT_FALSE(joystick_.ButtonPressed(Stick::A));
    Hold(stick, false);
    EXPECT_FALSE(joystick_.ButtonPressed(Stick::A));

    Click(stick);
    Click(stick);  // two presses before asking are one remembered press
    EXPECT_TRUE(joystick_.ButtonPressed(Stick::A));
    EXPECT_FALSE(joystick_.ButtonPressed(Stick::A));
}

TEST_P(SdlJoystickKindTest, PressesOutsideLatchingAreDropped) {
    const VirtualStick stick = Plug();
    joystick_.Read(Stick::A);

    // Latching off: the press is dropped, and asking says nothing.
    Click(stick);
    Hold(stick, true);
    EXPECT_FALSE(joystick_.ButtonPressed(Stick::A));
    Hold(stick, false);
    joystick_.SetButtonLatching(true);
    EXPECT_FALSE(joystick_.ButtonPressed(Stick::A));

    // Switching latching off drops a remembered press.
    Click(stick);
    joystick_.SetButtonLatching(false);
    joystick_.SetButtonLatching(true);
    EXPECT_FALSE(joystick_.ButtonPressed(Stick::A));

    // A button already held when latching starts is not a new press.
    Hold(stick, true);
    joystick_.SetButtonLatching(false);
    joystick_.SetButtonLatching(true);
    EXPECT_FALSE(joystick_.ButtonPressed(Stick::A));
    Hold(stick, false);
    joystick_.SampleButtons();
    Click(stick);
    EXPECT_TRUE(joystick_.ButtonPressed(Stick::A));
}

TEST_P(SdlJoystickKindTest, SticksAAndBAreTheFirstAndSecondConnected) {
    const VirtualStick first = Plug();
    const VirtualStick second = Plug(Kind::Controller);
    const VirtualStick third = Plug(Kind::PlainJoystick);
    Move(first, -32768, 0);
    Move(second, 32767, 32767);
    Move(third, 0, -32768);
    EXPECT_EQ(joystick_.Read(Stick::A).horizontal, 3);
    EXPECT_EQ(joystick_.Read(Stick::A).vertical, 51);
    EXPECT_EQ(joystick_.Read(Stick::B).horizontal, 100);
    EXPECT_EQ(joystick_.Read(Stick::B).vertical, 100);

    joystick_.SetButtonLatching(true);
    Click(second);
    Click(third);
    EXPECT_FALSE(joystick_.ButtonPressed(Stick::A));
    EXPECT_TRUE(joystick_.ButtonPressed(Stick::B));
    Click(first);
    EXPECT_TRUE(joystick_.ButtonPressed(Stick::A));
    EXPECT_FALSE(joystick_.ButtonPressed(Stick::B));
}

TEST_P(SdlJoystickKindTest, DevicePluggedInLaterIsFound) {
    EXPECT_EQ(joystick_.Read(Stick::A).horizontal, 0);
    joystick_.SetButtonLatching(true);

    // Arriving with the button held is not a press.
    const VirtualStick stick = Plug();
    Hold(stick, true);
    EXPECT_FALSE(joystick_.SamplingButtons());
    EXPECT_FALSE(joystick_.ButtonPressed(Stick::A));
    // Found at that look: from now on the buttons are sampled while latching.
    EXPECT_TRUE(joystick_.SamplingButtons());
    Hold(stick, false);
    EXPECT_FALSE(joystick_.ButtonPressed(Stick::A));  // letting go is no press either
    Move(stick, 32767, -32768);
    const StickReading reading = joystick_.Read(Stick::A);
    EXPECT_EQ(reading.horizontal, 100);
    EXPECT_EQ(reading.vertical, 3);
    EXPECT_EQ(joystick_.Read(Stick::B).horizontal, 0);
    Click(stick);
    EXPECT_TRUE(joystick_.ButtonPressed(Stick::A));
}

TEST_P(SdlJoystickKindTest, UnpluggedStickReadsZeroAndTheOtherKeepsItsPlace) {
    const VirtualStick first = Plug();
    const VirtualStick second = Plug();
    Move(second, 32767, 0);
    EXPECT_EQ(joystick_.Read(Stick::A).horizontal, 51);

    Unplug(first);
    EXPECT_EQ(joystick_.Read(Stick::A).horizontal, 0);
    EXPECT_EQ(joystick_.Read(Stick::A).vertical, 0);
    EXPECT_EQ(joystick_.Read(Stick::B).horizontal, 100);

    const VirtualStick again = Plug();
    Move(again, -32768, 0);
    EXPECT_EQ(joystick_.Read(Stick::A).horizontal, 3);
    EXPECT_EQ(joystick_.Read(Stick::B).horizontal, 100);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SdlJoystickKindTest,
                         ::testing::Values(Kind::Controller, Kind::PlainJoystick),
                         [](const ::testing::TestParamInfo<Kind>& param) {
                             return std::string(KindName(param.param));
                         });

}  // namespace
}  // namespace darv
