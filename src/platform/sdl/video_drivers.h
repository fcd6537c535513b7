#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace darv {

// Whether the Wayland library can look for a compositor at all: it needs a
// socket handed down (WAYLAND_SOCKET), an absolute WAYLAND_DISPLAY or a
// runtime folder (XDG_RUNTIME_DIR, absolute). Without any of them it prints
// "XDG_RUNTIME_DIR is invalid or not set" on the terminal and gives up. An
// unset variable is passed as empty.
bool WaylandCanConnect(std::string_view waylandSocket, std::string_view waylandDisplay,
                       std::string_view runtimeFolder);

// The video drivers to try, in SDL's order, when the user has named none:
// never those that show nothing (offscreen, dummy, evdev), which SDL falls
// back to when no display answers, and Wayland only when it can connect.
std::vector<std::string> VideoDriversToTry(const std::vector<std::string>& offered,
                                           bool waylandCanConnect);

// Why no window could be opened when no driver that was tried answered.
std::string NoDisplayReason(std::string_view waylandDisplay, bool waylandCanConnect);

}  // namespace darv
