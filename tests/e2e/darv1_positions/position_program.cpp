/*
 * Turns a drawn position into a program entry. The picture becomes a board, which goes with the
 * settings into a new game, and the main loop is entered at the chosen state. If that loop ends
 * with anything but EndProgram, RunDarv1 follows on the same platform.
 */
#include "position_program.h"

#include <memory>
#include <string>

#include "game/oneplayer/darv1.h"
#include "game/oneplayer/darv1_game.h"
#include "opponent/levels.h"
#include "rules/diagram.h"

namespace darv {

namespace {

// What the start-up and the new-game questions would have left behind, with
// the board of the position drawn in place of the starting one.
void PrepareGame(Darv1Game& program, const SetPosition& position) {
    Game& game = program.game;
    game.board = BoardFromPicture(position.picture);
    game.humanColour = static_cast<std::int16_t>(position.humanColour);
    SetLevel(program.opponent, position.level, program.random);
    if (position.openingReplyPending) program.cycle.AwaitOpeningReply();
    game.screen.ResetDisplay();
    game.screen.SetHorizontalSync();
    game.screen.DrawBoardScreen(game.board, game.shown, game.humanColour);
    if (position.selfPlay) {
        program.cycle.StartSelfPlay();
        game.screen.ShowSelfPlayLegend();
    }
}

}  // namespace

Board BoardFromPicture(const BoardPicture& picture) {
    std::string diagram;
    for (std::string_view row : picture) diagram += row;
    return testing::BoardFromDiagram(diagram);
}

ProgramEntry Darv1FromPosition(const SetPosition& position) {
    // Captured by value, so the entry can run after the caller's SetPosition is gone; the rows are
    // views, and their text must live on.
    return [position](Platform& platform) {
        {
            // The inner block destroys this game before RunDarv1 begins.
            auto game = std::make_unique<Darv1Game>(platform);
            PrepareGame(*game, position);
            if (RunDarv1Game(*game, position.first) == Darv1State::EndProgram) return 0;
        }
        return RunDarv1(platform);
    };
}

}  // namespace darv
