#pragma once

#include <array>

#include "platform/joystick.h"

namespace darv {

// Game controllers through the browser's Gamepad API as the PC's analog
// joystick: the first controller is stick A, the second stick B. They are
// read only when the game asks, and their buttons only while it latches.
class WebJoystick : public Joystick {
public:
    StickReading Read(Stick stick) override;
    void SetButtonLatching(bool on) override;
    bool ButtonPressed(Stick stick) override;

    bool Latching() const { return latching_; }
    // Remembers a press of each button that went down since the last look.
    void SampleButtons();

private:
    bool latching_ = false;
    std::array<bool, 2> down_{};
    std::array<bool, 2> latched_{};
};

}  // namespace darv
