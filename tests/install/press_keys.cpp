// Presses keys in the first window that shows on the X display, as a person
// would, through XTest: a test drives a window program with it under Xvfb.
// usage: press_keys KEYSYM...   (X key names: space, 1, r, Return)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The first top-level window that is mapped, or None after the time-out.
Window ShownWindow(Display* display, std::chrono::seconds timeOut) {
    const auto deadline = std::chrono::steady_clock::now() + timeOut;
    while (std::chrono::steady_clock::now() < deadline) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        Window shown = None;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count && shown == None; ++i) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display, children[i], &attributes) &&
                    attributes.map_state == IsViewable) {
                    shown = children[i];
                }
            }
            if (children != nullptr) XFree(children);
        }
        if (shown != None) return shown;
        std::this_thread::sleep_for(50ms);
    }
    return None;
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "press_keys: no X display\n");
        return 2;
    }
    const Window window = ShownWindow(display, 30s);
    if (window == None) {
        std::fprintf(stderr, "press_keys: no window showed\n");
        return 1;
    }
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    // Each key after the program has had the time to answer the one before.
    for (int i = 1; i < argc; ++i) {
        std::this_thread::sleep_for(700ms);
        const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(argv[i]));
        if (code == 0) {
            std::fprintf(stderr, "press_keys: no key %s\n", argv[i]);
            return 2;
        }
        XTestFakeKeyEvent(display, code, True, 0);
        XTestFakeKeyEvent(display, code, False, 0);
        XFlush(display);
    }
    XCloseDisplay(display);
    return 0;
}
