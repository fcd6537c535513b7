/*
 * Reads up to two controllers by polling SDL on demand. Read and SetButtonLatching start the
 * subsystem when first needed, and Update then refreshes the state, frees the slots of unplugged
 * devices and fills free slots with new ones. Button presses are found by comparing each sample
 * with the previous one, and are remembered in the slot until ButtonPressed collects them.
 */
#include "platform/sdl/sdl_joystick.h"

#include "platform/picture/stick_axis.h"

namespace darv {
namespace {

constexpr std::int16_t kAxisEnd = 32767;

// The direction pad stands in for the stick when the stick rests.
std::int16_t WithPad(std::int16_t axis, bool towardsLow, bool towardsHigh) {
    // Pad left alone gives -32767, right alone 32767; with both or neither pressed the stick's own
    // value stands.
    if (towardsLow && !towardsHigh) return static_cast<std::int16_t>(-kAxisEnd);
    if (towardsHigh && !towardsLow) return kAxisEnd;
    return axis;
}

}  // namespace

SdlJoystick::~SdlJoystick() {
    Close();
}

bool SdlJoystick::Start() {
    if (started_) return true;
    // A failure is remembered, so later reads do not repeat the initialisation.
    if (startFailed_) return false;
    // Devices are read on demand: with automatic updates SDL would poll them
    // every millisecond, also while the program only waits for a key.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_SENSORS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        startFailed_ = true;
        return false;
    }
    // Queued joystick events would wake the event pump's waits; the state is polled instead.
    SDL_JoystickEventState(SDL_IGNORE);
    SDL_GameControllerEventState(SDL_IGNORE);
    started_ = true;
    return true;
}

void SdlJoystick::Close() {
    for (Device& device : devices_) {
        // A controller owns its joystick, so only one of the two handles is closed.
        if (device.controller != nullptr) {
            SDL_GameControllerClose(device.controller);
        } else if (device.joystick != nullptr) {
            SDL_JoystickClose(device.joystick);
        }
        device = Device{};
    }
    // Balances the one SDL_InitSubSystem call; calling Close again does nothing more.
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
}

void SdlJoystick::Attach(Device& device, int index) {
    if (SDL_IsGameController(index)) {
        device.controller = SDL_GameControllerOpen(index);
        // If opening fails both handles stay null, so the slot still counts as free and the next
        // Update tries again.
        device.joystick = device.controller != nullptr
                              ? SDL_GameControllerGetJoystick(device.controller)
                              : nullptr;
    } else {
        device.joystick = SDL_JoystickOpen(index);
    }
    // A button held while the device arrives is not a press.
    device.buttonWasDown = device.joystick != nullptr && ButtonDown(device);
}

void SdlJoystick::Update() {
    SDL_GameControllerUpdate();  // also notices devices that came or went
    for (Device& device : devices_) {
        // Unplugged devices go first, so that their slots can be refilled below in the same call.
        // The other device keeps its slot and thus its stick.
        if (device.joystick != nullptr && !SDL_JoystickGetAttached(device.joystick)) {
            if (device.controller != nullptr) {
                SDL_GameControllerClose(device.controller);
            } else {
                SDL_JoystickClose(device.joystick);
            }
            device = Device{};
        }
    }
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index) {
        // The index can change as devices come and go; the instance id identifies a device for as
        // long as it is connected.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        if (IsOpen(id)) continue;
        // With both slots taken, a further device is passed over until one becomes free.
        for (Device& device : devices_) {
            if (device.joystick == nullptr) {
                Attach(device, index);
                break;
            }
        }
    }
}

bool SdlJoystick::IsOpen(SDL_JoystickID id) const {
    for (const Device& device : devices_) {
        if (device.joystick != nullptr && SDL_JoystickInstanceID(device.joystick) == id)
            return true;
    }
    return false;
}

bool SdlJoystick::ButtonDown(const Device& device) const {
    if (device.controller != nullptr) {
        return SDL_GameControllerGetButton(device.controller, SDL_CONTROLLER_BUTTON_A) != 0;
    }
    // Without a controller mapping, button 0 counts as the button, provided the device has one.
    return device.joystick != nullptr && SDL_JoystickNumButtons(device.joystick) > 0 &&
           SDL_JoystickGetButton(device.joystick, 0) != 0;
}

StickReading SdlJoystick::Read(Stick stick) {
    if (!Start()) return {};
    Update();
    const Device& device = devices_[static_cast<int>(stick)];
    // An empty slot gives the same default reading as a failed start.
    if (device.joystick == nullptr) return {};
    std::int16_t horizontal = 0;
    std::int16_t vertical = 0;
    if (device.controller != nullptr) {
        SDL_GameController* pad = device.controller;
        horizontal = WithPad(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                             SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                             SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
        vertical = WithPad(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY),
                           SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP),
                           SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    } else {
        SDL_Joystick* plain = device.joystick;
        const Uint8 hat = SDL_JoystickNumHats(plain) > 0 ? SDL_JoystickGetHat(plain, 0) : 0;
        // With fewer than two axes both stay 0, and the hat alone can move the stick.
        if (SDL_JoystickNumAxes(plain) >= 2) {
            horizontal = SDL_JoystickGetAxis(plain, 0);
            vertical = SDL_JoystickGetAxis(plain, 1);
        }
        horizontal = WithPad(horizontal, hat & SDL_HAT_LEFT, hat & SDL_HAT_RIGHT);
        vertical = WithPad(vertical, hat & SDL_HAT_UP, hat & SDL_HAT_DOWN);
    }
    return {StickReadingOfAxis(horizontal), StickReadingOfAxis(vertical)};
}

bool SdlJoystick::SamplingButtons() const {
    if (!latching_) return false;
    for (const Device& device : devices_) {
        if (device.joystick != nullptr) return true;
    }
    return false;
}

void SdlJoystick::SampleButtons() {
    if (!started_) return;
    // Refreshes the state first, since automatic updates are off.
    Update();
    for (Device& device : devices_) {
        const bool down = ButtonDown(device);
        // Only the change from up to down counts: samples up, down, down, up, down hold two
        // presses, but the flag keeps just one until it is read.
        if (latching_ && down && !device.buttonWasDown) device.pressLatched = true;
        device.buttonWasDown = down;
    }
}

void SdlJoystick::SetButtonLatching(bool on) {
    // Switching on again while already latching skips this, so a press not yet collected survives.
    if (on && !latching_ && Start()) {
        // Only presses from now on count.
        Update();
        for (Device& device : devices_) {
            // A button already held must be released before it can count.
            device.buttonWasDown = ButtonDown(device);
            device.pressLatched = false;
        }
    }
    if (!on) {
        for (Device& device : devices_) device.pressLatched = false;
    }
    // Stays off when the subsystem could not start, so ButtonPressed then answers false.
    latching_ = on && started_;
}

bool SdlJoystick::ButtonPressed(Stick stick) {
    if (!latching_) return false;
    // Catches a press made since the last sample, before the flag is read and cleared.
    SampleButtons();
    Device& device = devices_[static_cast<int>(stick)];
    const bool pressed = device.pressLatched;
    device.pressLatched = false;
    return pressed;
}

}  // namespace darv
