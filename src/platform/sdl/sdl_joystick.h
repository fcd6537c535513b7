#pragma once

#include <SDL.h>

#include <array>

#include "platform/joystick.h"

namespace darv {

// Game controllers (or plain joysticks) as the sticks A and B, in the order
// they were connected. SDL's joystick events stay off and the devices are
// read only when the program asks, or while a button press is being latched,
// so an idle program never polls them.
class SdlJoystick : public Joystick {
public:
    SdlJoystick() = default;
    SdlJoystick(const SdlJoystick&) = delete;
    SdlJoystick& operator=(const SdlJoystick&) = delete;
    ~SdlJoystick() override;

    StickReading Read(Stick stick) override;
    void SetButtonLatching(bool on) override;
    bool ButtonPressed(Stick stick) override;

    bool Latching() const { return latching_; }
    // Whether a press may come between the program's own looks: latching with
    // a device attached. Without one there is nothing to sample; a device
    // plugged in is found at the program's next look.
    bool SamplingButtons() const;
    // Looks at the buttons once, remembering new presses while latching.
    void SampleButtons();
    // Lets every device go (before the process is replaced).
    void Close();

private:
    struct Device {
        SDL_GameController* controller = nullptr;
        SDL_Joystick* joystick = nullptr;  // the controller's own, or a plain one
        bool buttonWasDown = false;
        bool pressLatched = false;
    };

    bool Start();
    void Update();
    void Attach(Device& device, int index);
    bool IsOpen(SDL_JoystickID id) const;
    bool ButtonDown(const Device& device) const;

    bool started_ = false;
    bool startFailed_ = false;
    bool latching_ = false;
    std::array<Device, 2> devices_{};
};

}  // namespace darv
