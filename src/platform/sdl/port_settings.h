#pragma once

namespace darv {

// How the window starts: the picture's factor (1..16), fullscreen or not,
// the speaker's volume (0..100) and the computer's least thinking time. The
// command line and the DARVOLT_ variables choose them.
struct PortSettings {
    int scale = 4;
    bool fullscreen = false;
    int volumePercent = 25;
    double minimumThinkingSeconds = 0.0;
};

}  // namespace darv
