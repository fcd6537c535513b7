/*
 * Builds the one-player game and passes the result of the computer's move on to the turn cycle.
 */
#include "game/oneplayer/darv1_game.h"

#include "platform/memory.h"

namespace darv {

// Members are built in the order of their declaration; the commands use the game's screen while
// being built, so the game must be declared before them.
Darv1Game::Darv1Game(Platform& machine)
    : game(machine, profiles::kOnePlayer, CursorProfile{}),
      random(SeedRandom(machine.memory.Peek(address::kTickCount))),
      commands(game, cycle, opponent, random),
      entryHost(game, commands),
      searchHooks(game, cycle, commands) {
    game.entry.SetJoystickInput(game.handoff.joystickPresent == 1);
}

void Darv1Game::MakeChosenMove() {
    madeMove = MakeComputerMove(game.board, game.shown, rights, search);
    // The flag is only raised here; AfterComputerMoveMade lowers it after its mate test.
    if (madeMove.humanInCheck) cycle.humanInCheck = true;
    cycle.computerPromotes = madeMove.computerPromotes;
}

}  // namespace darv
