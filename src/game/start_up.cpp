#include "game/darv1_turns.h"
#include "game/level_prompt.h"
#include "game/title_screen.h"
#include "rules/position.h"

namespace darv {

Flow StartUp(Darv1Game& game) {
    // The game object has reset every value, read the hand-off block, seeded
    // the random numbers and set up the starting position.
    game.screen.ResetDisplay();
    game.screen.SetHorizontalSync();
    ShowTitleScreen(game.platform.display);
    if (AwaitTitleChoice(game.keys) == TitleChoice::NewGame) return Flow::NewGame;
    game.diskAction = DiskAction::ContinuingGame;
    return Flow::ScanGameFiles;
}

Flow NewGame(Darv1Game& game) {
    Adapter& display = game.platform.display;
    GameState& state = game.state;
    display.ClearScreen();
    display.PrintAt(2, 1, "Enter LEVEL of play");
    display.PrintAt(4, 1, "1-(beginner) thru 4-(advanced) ?");
    SetLevel(game.keys, state, game.random);

    display.ClearScreen();
    display.PrintAt(2, 2, "Do you want WHITE pieces? <Y/N>");
    for (;;) {
        const std::string& key = game.keys.WaitKey();
        if (key == "Y") {
            game.screen.DrawBoardScreen(game.board, game.shown, state.humanColour);
            state.openingReplyPending = 1;
            return Flow::AfterComputerMove;
        }
        if (key == "N") {
            state.humanColour = -1;
            MakeHumanBlack(game.board);
            game.screen.DrawBoardScreen(game.board, game.shown, state.humanColour);
            return Flow::ComputerTurn;
        }
    }
}

Flow ScanGameFiles(Darv1Game& /*game*/) {
    // The saved-game dialogue is not part of this program yet: C leads back
    // to the title of a fresh start.
    return Flow::StartUp;
}

}  // namespace darv
