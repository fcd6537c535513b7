/*
 * Builds the game screen around the devices it is given and forwards set-up and pauses to them,
 * adding the settings it keeps.
 */
#include "screen/game_screen.h"

namespace darv {

namespace {
// The empty-loop count of the pause between showing and blanking a text.
constexpr int kPauseLoopCount = 4000;
}  // namespace

// The devices are held by reference and must outlive the screen; the profile is copied.
GameScreen::GameScreen(Adapter& display, Clock& clock, Speaker& speaker, Memory& memory,
                       const ScreenProfile& profile, int colourDisplay, std::uint8_t horizontalSync)
    : display_(display),
      clock_(clock),
      speaker_(speaker),
      memory_(memory),
      profile_(profile),
      colours_(ChooseColours(colourDisplay)),
      horizontalSync_(horizontalSync),
      drawing_(display),
      music_(speaker) {}

GameScreen::GameScreen(Platform& platform, const ScreenProfile& profile, int colourDisplay,
                       std::uint8_t horizontalSync)
    : GameScreen(platform.display, platform.clock, platform.speaker, platform.memory, profile,
                 colourDisplay, horizontalSync) {}

// The darv:: prefix is needed because the member hides the free function of the same name.
void GameScreen::ResetDisplay() {
    darv::ResetDisplay(display_, memory_);
}

// Under FortyColumnsFirst this sets the mode again before writing the register, so call it before
// drawing.
void GameScreen::SetHorizontalSync() {
    darv::SetHorizontalSync(display_, horizontalSync_, profile_.syncPolicy);
}

void GameScreen::Pause() {
    clock_.Pause(kPauseLoopCount);
}

}  // namespace darv
