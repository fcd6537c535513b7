#pragma once

namespace darv {

enum class Stick { A = 0, B = 1 };

struct StickReading {
    int horizontal = 0;  // 0 when the stick is absent; else about 3 .. 100
    int vertical = 0;
};

class Joystick {
public:
    virtual ~Joystick() = default;
    virtual StickReading Read(Stick stick) = 0;
    // While latching is on, a press of the stick's button is remembered until
    // ButtonPressed asks for it; while it is off, presses are dropped.
    virtual void SetButtonLatching(bool on) = 0;
    // True once for each remembered press; clears the latch.
    virtual bool ButtonPressed(Stick stick) = 0;
};

}  // namespace darv
