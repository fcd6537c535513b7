#pragma once

#include <array>
#include <optional>

#include "platform/joystick.h"

namespace darv {

// Two sticks whose readings the driver sets; a stick never set is absent
// and reads 0 on both axes.
class HeadlessJoystick final : public Joystick {
public:
    StickReading Read(Stick stick) override;
    void SetButtonLatching(bool on) override;
    bool ButtonPressed(Stick stick) override;

    void SetReading(Stick stick, StickReading reading);
    // A press and release of the button: remembered only while latching is on.
    void Press(Stick stick);

private:
    static int Index(Stick stick) { return static_cast<int>(stick); }

    std::array<std::optional<StickReading>, 2> readings_{};
    std::array<bool, 2> latched_{};
    bool latching_ = false;
};

}  // namespace darv
