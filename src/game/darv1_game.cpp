/*
 * Builds the game from the machine: the hand-off bytes and the tick count are read from memory
 * first, then the parts are connected to each other, and the pieces are set up last.
 */
#include "game/darv1_game.h"

#include "platform/memory.h"
#include "rules/position.h"
#include "screen/screen_profile.h"

namespace darv {

namespace {

HandoffBlock ReadHandoffBlock(Memory& memory) {
    return {.colourDisplay = memory.Peek(address::kHandoffBlock),
            .horizontalSync = memory.Peek(address::kHandoffBlock + 1),
            .joystickPresent = memory.Peek(address::kHandoffBlock + 2)};
}

}  // namespace

// Members are built in the order of their declaration, so handoff is ready when screen takes its
// display values, and board and state exist before entry receives them.
Darv1Game::Darv1Game(Platform& machine)
    : platform(machine),
      handoff(ReadHandoffBlock(machine.memory)),
      random(SeedRandom(machine.memory.Peek(address::kTickCount))),
      screen(machine, profiles::kOnePlayer, handoff.colourDisplay, handoff.horizontalSync),
      keys(machine.keyboard),
      clock(machine.clock, machine.display),
      printer(machine.printer, screen, keys, clock),
      host(*this),
      entry(machine, screen, keys, board, state, host),
      commands(*this),
      searchHooks(*this) {
    // Only a byte of exactly 1 selects the joystick; 0 or 255 both give 0.
    entry.joystickInput = handoff.joystickPresent == 1 ? 1 : 0;
    SetUpInitialPosition(board);
}

}  // namespace darv
