#pragma once

#include <SDL.h>

namespace darv {

// Whether a window manager looks after the window's placement. SDL's
// fullscreen asks the window manager for it; on an X server without one the
// request goes nowhere while SDL believes it done, and its picture no longer
// fits the window. Only X11 can be without one; an X11 window manager that
// does not announce itself (EWMH) counts as none, which asks of it only what
// every window manager grants: a move and a resize.
bool WindowManagerPlacesWindows(SDL_Window* window);

}  // namespace darv
