#include "game/core/end_of_game.h"
#include "game/oneplayer/darv1_turns.h"

namespace darv {

Darv1Event EndGame(Darv1Game& program) {
    const EndChoice choice =
        ShowEndOfGame(program.game, end_messages::kMate, /*eraseThinkingFigure=*/true);
    return choice == EndChoice::Restart ? Darv1Event::RestartChosen : Darv1Event::EndChosen;
}

void EndProgram(Darv1Game& program) {
    program.game.platform.display.ClearScreen();
}

}  // namespace darv
