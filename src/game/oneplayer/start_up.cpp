#include "game/core/shared_commands.h"
#include "game/core/title_screen.h"
#include "game/oneplayer/darv1_record.h"
#include "game/oneplayer/darv1_turns.h"
#include "game/oneplayer/level_prompt.h"
#include "game/saved/disk_dialogues.h"

namespace darv {

Darv1Event StartUp(Darv1Game& program) {
    // The game object has reset every value, read the hand-off block, seeded
    // the random numbers and set up the starting position.
    Game& game = program.game;
    game.screen.ResetDisplay();
    game.screen.SetHorizontalSync();
    ShowTitleScreen(game.platform.display);
    return AwaitTitleChoice(game.keys) == TitleChoice::NewGame ? Darv1Event::NewGameChosen
                                                               : Darv1Event::ContinueChosen;
}

Darv1Event NewGame(Darv1Game& program) {
    Game& game = program.game;
    Adapter& display = game.platform.display;
    display.ClearScreen();
    display.PrintAt(2, 1, "Enter LEVEL of play");
    display.PrintAt(4, 1, "1-(beginner) thru 4-(advanced) ?");
    SetLevel(game.keys, program.opponent, program.random);

    display.ClearScreen();
    display.PrintAt(2, 2, "Do you want WHITE pieces? <Y/N>");
    for (;;) {
        const std::string& key = game.keys.WaitKey();
        if (key == "Y") {
            game.screen.DrawBoardScreen(game.board, game.shown, game.humanColour);
            program.cycle.AwaitOpeningReply();
            BeginDarv1Record(game, program.opponent.level, Colour::White);
            return Darv1Event::PersonTakesWhite;
        }
        if (key == "N") {
            game.PersonTakesBlack();
            game.screen.DrawBoardScreen(game.board, game.shown, game.humanColour);
            BeginDarv1Record(game, program.opponent.level, Colour::White);
            return Darv1Event::PersonTakesBlack;
        }
    }
}

Darv1Event ContinueGame(Darv1Game& program) {
    const std::optional<SavedGame> saved = ContinueSavedGame(program.game);
    if (!saved) return Darv1Event::NewGameChosen;
    // Only the position, the colour and the level were kept; every other
    // value is as the start-up left it. The person moves first.
    program.opponent = {.level = saved->level, .stopScore = saved->stopScore};
    BeginDarv1Record(program.game, program.opponent.level, PositiveSide(program.game));
    return Darv1Event::GameLoaded;
}

}  // namespace darv
