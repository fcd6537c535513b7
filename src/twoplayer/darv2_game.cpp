#include "twoplayer/darv2_game.h"

namespace darv {

namespace {

// The joystick cursor of the two-player program.
constexpr CursorProfile kTwoPlayerCursor{
    .maxX = 240, .maxY = 190, .markHasSixPixels = true, .pauseAfterFromSquareLoops = 20000};

}  // namespace

Darv2Game::Darv2Game(Platform& machine)
    : game(machine, profiles::kTwoPlayer, kTwoPlayerCursor),
      commands(game, players),
      entryHost(game, players, commands) {}

}  // namespace darv
