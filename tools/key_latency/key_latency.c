// The time from a key press to the changed picture on the X server: the key
// goes in through XTest, then the window's picture is read back until it
// changes. Each round presses E (the letter shows in the message panel) and
// then Escape (it goes again) and prints both latencies in milliseconds.
// usage: key_latency WINDOW-ID ROUNDS
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

static XImage* Grab(Display* d, Window w, int x, int y, int width, int height) {
    return XGetImage(d, w, x, y, width, height, AllPlanes, ZPixmap);
}

static int Same(XImage* a, XImage* b) {
    return memcmp(a->data, b->data, (size_t)a->bytes_per_line * a->height) == 0;
}

static double Press(Display* d, Window w, KeySym key, int x, int y, int width, int height) {
    XImage* before = Grab(d, w, x, y, width, height);
    const KeyCode code = XKeysymToKeycode(d, key);
    const double start = Now();
    XTestFakeKeyEvent(d, code, True, 0);
    XTestFakeKeyEvent(d, code, False, 0);
    XFlush(d);
    double latency = -1;
    while (Now() - start < 1.0) {
        XImage* now = Grab(d, w, x, y, width, height);
        const int same = Same(before, now);
        XDestroyImage(now);
        if (!same) { latency = (Now() - start) * 1000.0; break; }
    }
    XDestroyImage(before);
    return latency;
}

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    Display* d = XOpenDisplay(NULL);
    Window w = (Window)strtoul(argv[1], NULL, 0);
    const int rounds = atoi(argv[2]);
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    // The message panel right of the board, where a typed square letter shows.
    const int x = a.width * 70 / 100, y = a.height * 30 / 100;
    const int width = a.width - x, height = a.height * 40 / 100;
    for (int i = 0; i < rounds; ++i) {
        const double typed = Press(d, w, XK_e, x, y, width, height);
        struct timespec pause = {0, 150 * 1000 * 1000};
        nanosleep(&pause, NULL);
        const double escaped = Press(d, w, XK_Escape, x, y, width, height);
        nanosleep(&pause, NULL);
        printf("%.2f %.2f\n", typed, escaped);
    }
    return 0;
}
