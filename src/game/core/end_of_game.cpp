/*
 * Closes a finished game on the screen and waits for the key that decides what follows; the
 * overload taking a Game picks the sound and hands on to the other.
 */
#include "game/core/end_of_game.h"

#include "platform/keyboard.h"

namespace darv {

EndChoice ShowEndOfGame(GameScreen& screen, KeyReader& keyReader, std::string_view endMessage,
                        EndSound sound, bool eraseThinkingFigure) {
    if (sound == EndSound::MateTune) {
        screen.PlayMateTune();
    } else {
        screen.PlayEndSweeps();
    }
    if (eraseThinkingFigure) screen.DrawThinkingFigure(0);
    screen.FlashEndMessage(endMessage);
    screen.ShowEndKeys();
    for (;;) {
        keyReader.WaitKey();
        if (keyReader.FirstCode() == keys::kCtrlR) return EndChoice::Restart;
        if (keyReader.FirstCode() == keys::kCtrlE) return EndChoice::End;
    }
}

EndChoice ShowEndOfGame(Game& game, std::string_view mateMessage, bool eraseThinkingFigure) {
    // Compared as whole text, blanks included: against kMate, a game ended with plain "MATE"
    // instead of "   MATE  " would get the sweeps.
    const EndSound sound =
        game.EndMessage() == mateMessage ? EndSound::MateTune : EndSound::RisingSweeps;
    return ShowEndOfGame(game.screen, game.keys, game.EndMessage(), sound, eraseThinkingFigure);
}

}  // namespace darv
