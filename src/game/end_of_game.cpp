/*
 * Plays the end sound, flashes the message, shows the keys and then holds the program until a
 * restart or an end is chosen.
 */
#include "game/end_of_game.h"

#include "platform/keyboard.h"

namespace darv {

Flow ShowEndOfGame(GameScreen& screen, KeyReader& keyReader, std::string_view endMessage,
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
        // FirstCode is asked after WaitKey, so that it speaks of the key just pressed; other keys
        // keep the loop waiting.
        if (keyReader.FirstCode() == keys::kCtrlR) return Flow::StartUp;
        if (keyReader.FirstCode() == keys::kCtrlE) return Flow::EndProgram;
    }
}

}  // namespace darv
