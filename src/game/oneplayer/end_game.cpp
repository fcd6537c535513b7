#include "game/core/end_of_game.h"
#include "game/oneplayer/darv1_turns.h"

namespace darv {

Darv1Event EndGame(Darv1Game& program) {
    Game& game = program.game;
    const EndSound sound =
        game.endMessage == end_messages::kMate ? EndSound::MateTune : EndSound::RisingSweeps;
    const EndChoice choice = ShowEndOfGame(game.screen, game.keys, game.endMessage, sound,
                                           /*eraseThinkingFigure=*/true);
    return choice == EndChoice::Restart ? Darv1Event::RestartChosen : Darv1Event::EndChosen;
}

void EndProgram(Darv1Game& program) {
    program.game.platform.display.ClearScreen();
}

}  // namespace darv
