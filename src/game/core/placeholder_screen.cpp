/*
 * Draws an empty chequered board with the program's name beside it, waits for a key, clears the
 * screen and returns 0.
 */
#include "game/core/placeholder_screen.h"

#include <string>

namespace darv {

int ShowPlaceholderScreen(Platform& platform, std::string_view name) {
    Adapter& display = platform.display;
    display.SetGraphicsMode();
    display.SetGraphicsColours(0, 1);
    for (int file = 1; file <= 8; ++file) {
        for (int row = 1; row <= 8; ++row) {
            const int x = 30 * (file - 1);
            // Row 8 is at the top: file 1, row 1 starts at x 0, y 168.
            const int y = 24 * (8 - row);
            display.FilledBox(x, y, x + 29, y + 23, (file + row) % 2 == 0 ? 2 : 1);
        }
    }
    display.PrintAt(8, 32, std::string(name));
    display.PrintAt(10, 32, "PRESS");
    display.PrintAt(11, 32, "ANY KEY");
    while (platform.keyboard.Poll().empty()) platform.keyboard.Idle();
    display.ClearScreen();
    return 0;
}

}  // namespace darv
