/*
 * Sounds the game screen's single tones through speaker_ and its music strings through music_;
 * soundOn_ silences all of them except the warning tone and direct calls of PlayTone, which don't
 * test it.
 */
#include "screen/sounds.h"
#include "screen/game_screen.h"

namespace darv {

void GameScreen::PlayTone(double frequencyHz, double durationTicks) {
    speaker_.Tone(frequencyHz, durationTicks);
}

void GameScreen::PlayMateTune() {
    if (!soundOn_) return;
    // The order matters because music_ keeps its settings between calls: the second two-player
    // string names no tempo and runs on the first one's T140.
    for (std::string_view part : profile_.mateTune) music_.Play(part);
}

void GameScreen::PlayEndSweeps() {
    if (!soundOn_) return;
    for (int sweep = 0; sweep < sounds::kSweepCount; ++sweep) {
        // A sweep has 3000 / 100 = 30 tones, so the four come to 120 tones of 0.35 ticks, 42 ticks
        // in all.
        for (int hz = sounds::kSweepStepHz; hz <= sounds::kSweepTopHz; hz += sounds::kSweepStepHz) {
            PlayTone(hz, sounds::kSweepToneTicks);
        }
    }
}

void GameScreen::PlayCheckTune() {
    if (soundOn_) music_.Play(sounds::kCheckTune);
}

void GameScreen::PlayMoveTone() {
    if (soundOn_) PlayTone(sounds::kMoveTone.frequencyHz, sounds::kMoveTone.durationTicks);
}

void GameScreen::PlayPromotionTone() {
    if (soundOn_) {
        PlayTone(sounds::kPromotionTone.frequencyHz, sounds::kPromotionTone.durationTicks);
    }
}

void GameScreen::PlayRefusalTone() {
    if (soundOn_) PlayTone(sounds::kRefusalTone.frequencyHz, sounds::kRefusalTone.durationTicks);
}

void GameScreen::PlayWarningTone() {
    PlayTone(sounds::kWarningTone.frequencyHz, sounds::kWarningTone.durationTicks);
}

}  // namespace darv
