#include <string>

#include "launcher/darvolt.h"

namespace darv {

// Until the launcher's settings screens exist: the program choice alone.
int RunDarvolt(Platform& platform) {
    Adapter& display = platform.display;
    for (;;) {
        display.SetTextMode(40);
        display.SetCursorVisible(false);
        display.PrintAt(3, 1, "Press - <1> for Player vs. Computer");
        display.PrintAt(5, 3, "or,   <2> for two Player game");
        std::string key;
        while ((key = platform.keyboard.Poll()).empty()) platform.keyboard.Idle();
        if (key == "1" || key == "2") {
            platform.programs.Start(key == "1" ? "DARV1" : "DARV2");
            display.PrintAt(7, 1, "ERROR : <R>-RETRY or, <A>-ABORT");
            while ((key = platform.keyboard.Poll()).empty()) platform.keyboard.Idle();
            if (key == "a" || key == "A") return 1;
        }
    }
}

}  // namespace darv
