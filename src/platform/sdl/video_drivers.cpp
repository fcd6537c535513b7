/*
 * Narrows the drivers SDL offers to those worth trying and words the message for when none works.
 * Environment values arrive as arguments, so nothing here reads the environment itself.
 */
#include "platform/sdl/video_drivers.h"

namespace darv {

bool WaylandCanConnect(std::string_view waylandSocket, std::string_view waylandDisplay,
                       std::string_view runtimeFolder) {
    // A bare name such as wayland-0 is looked up in the runtime folder, so it does not count
    // alone.
    return !waylandSocket.empty() || waylandDisplay.starts_with('/') ||
           runtimeFolder.starts_with('/');
}

std::vector<std::string> VideoDriversToTry(const std::vector<std::string>& offered,
                                           bool waylandCanConnect) {
    std::vector<std::string> drivers;
    for (const std::string& driver : offered) {
        if (driver == "offscreen" || driver == "dummy" || driver == "evdev") continue;
        if (driver == "wayland" && !waylandCanConnect) continue;
        drivers.push_back(driver);
    }
    return drivers;
}

std::string NoDisplayReason(std::string_view waylandDisplay, bool waylandCanConnect) {
    // A bare wayland-0 without a runtime folder gets the specific hint.
    if (!waylandDisplay.empty() && !waylandCanConnect) {
        return "no display found (WAYLAND_DISPLAY needs XDG_RUNTIME_DIR)";
    }
    return "no display found (set DISPLAY or WAYLAND_DISPLAY)";
}

}  // namespace darv
