/*
 * Holds the readings set by the driver and the button presses that wait for the program to ask.
 */
#include "platform/headless/headless_joystick.h"

namespace darv {

StickReading HeadlessJoystick::Read(Stick stick) {
    return readings_[Index(stick)].value_or(StickReading{});
}

void HeadlessJoystick::SetButtonLatching(bool on) {
    latching_ = on;
    // Presses not yet collected are dropped, so none turns up when latching is switched on again.
    if (!on) latched_ = {};
}

bool HeadlessJoystick::ButtonPressed(Stick stick) {
    const bool pressed = latched_[Index(stick)];
    // Asking uses the press up; several presses before one call count as one.
    latched_[Index(stick)] = false;
    return pressed;
}

void HeadlessJoystick::SetReading(Stick stick, StickReading reading) {
    readings_[Index(stick)] = reading;
}

void HeadlessJoystick::Press(Stick stick) {
    if (latching_) latched_[Index(stick)] = true;
}

}  // namespace darv
