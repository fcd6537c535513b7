#include "game/oneplayer/darv1_game.h"

#include "platform/memory.h"

namespace darv {

Darv1Game::Darv1Game(Platform& machine)
    : game(machine, profiles::kOnePlayer, CursorProfile{}),
      random(SeedRandom(machine.memory.Peek(address::kTickCount))),
      commands(game, random),
      entryHost(game, commands),
      searchHooks(game, commands) {
    game.entry.SetJoystickInput(game.handoff.joystickPresent == 1);
}

}  // namespace darv
