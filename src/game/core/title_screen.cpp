/*
 * Prints the opening choice and turns the key pressed into a TitleChoice. The lines are printed
 * without clearing the display first, so the caller has to provide a clean screen.
 */
#include "game/core/title_screen.h"

#include "platform/keyboard.h"

namespace darv {

void ShowTitleScreen(Adapter& display) {
    display.PrintAt(6, 1, "Press <SPACE BAR> to start new game,");
    display.PrintAt(9, 1, "or,");
    display.PrintAt(12, 1, "To CONTINUE a game saved on disk,");
    display.PrintAt(13, 1, "Insert GAME DISKETTE in default drive");
    display.PrintAt(14, 1, "and PRESS <C> ");
}

TitleChoice AwaitTitleChoice(KeyReader& keyReader) {
    for (;;) {
        const std::string& key = keyReader.WaitKey();
        if (key == " ") return TitleChoice::NewGame;
        // Only the capital is compared, so a lower-case c counts only if WaitKey delivers it as
        // "C".
        if (key == "C") return TitleChoice::ContinueGame;
    }
}

}  // namespace darv
