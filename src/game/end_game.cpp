/*
 * Closes the one-player game by choosing the sound from its end message and leaving the rest to
 * ShowEndOfGame, whose Flow goes back to the main loop.
 */
#include "game/darv1_turns.h"
#include "game/end_of_game.h"

namespace darv {

Flow EndGame(Darv1Game& game) {
    // Draw and stalemate share the sweeps.
    const EndSound sound =
        game.endMessage == end_messages::kMate ? EndSound::MateTune : EndSound::RisingSweeps;
    return ShowEndOfGame(game.screen, game.keys, game.endMessage, sound,
                         /*eraseThinkingFigure=*/true);
}

void EndProgram(Darv1Game& game) {
    game.platform.display.ClearScreen();
}

}  // namespace darv
