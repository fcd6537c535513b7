/*
 * Holds the choice of an SDL video driver to its rules: when a Wayland connection is possible,
 * which offered drivers to try, and what to say when no display is found. The functions take the
 * environment's values as plain arguments, so the tests neither set variables nor open a window.
 */
#include "platform/sdl/video_drivers.h"

#include <gtest/gtest.h>

namespace darv {
namespace {

TEST(WaylandCanConnect, NeedsASocketAnAbsoluteDisplayOrARuntimeFolder) {
    struct Case {
        std::string_view socket, display, runtimeFolder;
        bool canConnect;
    };
    // A socket is enough by itself, and so is an absolute display path; a bare name such as
    // wayland-0 needs a folder to be looked up in.
    const Case cases[] = {
        {"", "", "", false},
        {"", "wayland-0", "", false},
        {"", "wayland-0", "run/user/1000", false},  // not absolute: the library refuses it
        {"", "", "/run/user/1000", true},           // the default wayland-0 there
        {"", "/run/user/1000/wayland-1", "", true},
        {"5", "", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WaylandCanConnect(c.socket, c.display, c.runtimeFolder), c.canConnect)
            << "WAYLAND_SOCKET=" << c.socket << " WAYLAND_DISPLAY=" << c.display
            << " XDG_RUNTIME_DIR=" << c.runtimeFolder;
    }
}

TEST(VideoDriversToTry, NeverTheInvisibleOnesAndWaylandOnlyWhenItCanConnect) {
    const std::vector<std::string> offered{"x11",       "wayland", "KMSDRM",
                                           "offscreen", "dummy",   "evdev"};
    // The vectors compare element by element, so the offered order must survive the filtering.
    EXPECT_EQ(VideoDriversToTry(offered, true),
              (std::vector<std::string>{"x11", "wayland", "KMSDRM"}));
    EXPECT_EQ(VideoDriversToTry(offered, false), (std::vector<std::string>{"x11", "KMSDRM"}));
    EXPECT_TRUE(VideoDriversToTry({"offscreen", "dummy"}, true).empty());
}

TEST(NoDisplayReason, NamesWhatAWaylandDisplayLacks) {
    EXPECT_EQ(NoDisplayReason("", false), "no display found (set DISPLAY or WAYLAND_DISPLAY)");
    EXPECT_EQ(NoDisplayReason("wayland-0", true),
              "no display found (set DISPLAY or WAYLAND_DISPLAY)");
    // The same name with true gets the general text, so the flag picks the hint.
    EXPECT_EQ(NoDisplayReason("wayland-0", false),
              "no display found (WAYLAND_DISPLAY needs XDG_RUNTIME_DIR)");
}

}  // namespace
}  // namespace darv
