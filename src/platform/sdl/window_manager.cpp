/*
 * Asks the X server for the property by which a window manager announces itself; another video
 * system, or a failed query of the window, counts as managed.
 */
#include "platform/sdl/window_manager.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace darv {

bool WindowManagerPlacesWindows(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version to learn the caller's struct layout, so it is set before the query.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    Display* display = info.info.x11.display;
    // A window manager after the EWMH names its own window on the root window.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    // True above means the atom is not created: if no client ever named it, no window manager set
    // it.
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &items, &after, &data);
    const bool announced = status == Success && type == XA_WINDOW && items == 1;
    if (data != nullptr) XFree(data);
    return announced;
}

}  // namespace darv
