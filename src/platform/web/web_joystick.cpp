/*
 * Turns game controllers into stick readings and remembered button presses. SampleButtons compares
 * each button with its state at the last sample and latches a change to down, which ButtonPressed
 * then hands out once.
 */
#include "platform/web/web_joystick.h"

#include <cmath>
#include <cstdint>

#include "platform/picture/stick_axis.h"
#include "platform/web/page_bridge.h"

namespace darv {
namespace {

// Scales by 32767 so that 1.0 still fits 16 bits; 0.5 gives 16383.5, which lround takes to 16384.
int Reading(double axis) {
    return StickReadingOfAxis(static_cast<std::int16_t>(std::lround(axis * 32767.0)));
}

}  // namespace

StickReading WebJoystick::Read(Stick stick) {
    const page::PadState pad = page::ReadGamepad(static_cast<int>(stick));
    if (!pad.present) return {};
    return {Reading(pad.x), Reading(pad.y)};
}

void WebJoystick::SetButtonLatching(bool on) {
    latching_ = on;
    latched_ = {};
    if (on) {
        // A button held when latching starts is not a new press.
        for (int i = 0; i < 2; ++i) down_[i] = page::ReadGamepad(i).button;
    }
}

bool WebJoystick::ButtonPressed(Stick stick) {
    // Sampling first catches a press that came since the last look.
    if (latching_) SampleButtons();
    const auto index = static_cast<std::size_t>(stick);
    const bool pressed = latched_[index];
    latched_[index] = false;
    return pressed;
}

void WebJoystick::SampleButtons() {
    for (std::size_t i = 0; i < 2; ++i) {
        const bool down = page::ReadGamepad(static_cast<int>(i)).button;
        if (down && !down_[i]) latched_[i] = true;
        down_[i] = down;
    }
}

}  // namespace darv
