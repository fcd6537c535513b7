/*
 * Builds a Game from the platform's parts, reads and writes the handoff bytes it starts from, and
 * passes a move to the recorder with its time.
 */
#include "game/core/game.h"

#include "platform/memory.h"
#include "rules/position.h"

namespace darv {

HandoffBlock ReadHandoffBlock(Memory& memory) {
    return {.colourDisplay = memory.Peek(address::kHandoffBlock),
            .horizontalSync = memory.Peek(address::kHandoffBlock + 1),
            .joystickPresent = memory.Peek(address::kHandoffBlock + 2)};
}

void WriteHandoffBlock(Memory& memory, const HandoffBlock& block) {
    memory.Poke(address::kHandoffBlock, block.colourDisplay);
    memory.Poke(address::kHandoffBlock + 1, block.horizontalSync);
    memory.Poke(address::kHandoffBlock + 2, block.joystickPresent);
}

// Members are built in the order the struct declares them, whatever the order here: handoff must
// stay declared before screen, and screen, keys and clock before printer, or a constructor would
// work from members not yet built.
Game::Game(Platform& machine, const ScreenProfile& profile, CursorProfile cursor)
    : platform(machine),
      handoff(ReadHandoffBlock(machine.memory)),
      screen(machine, profile, handoff.colourDisplay, handoff.horizontalSync),
      keys(machine.keyboard, machine.pointer, machine.display),
      clock(machine.clock, machine.display),
      printer(machine.printer, screen, keys, clock),
      entry(machine, screen, keys, board, turn.moveFound, cursor),
      recorder(machine.disk, machine.clock, machine.recordView,
               GameRecordFileName(machine.settings.gameRecord.value_or("").string())),
      inProgress(machine.disk, machine.snapshots.keep) {
    SetUpInitialPosition(board);
}

void Game::PersonTakesBlack() {
    humanColour = -1;
    MakeHumanBlack(board);
}

// shown and turn keep their old values, so RestoreGame sets both after this call.
void Game::TakeUpSavedPosition(const Board& saved, std::int16_t savedHumanColour) {
    board = saved;
    humanColour = savedHumanColour;
}

// The time is taken from the clock at this call, 2 minutes 5 seconds as 125, so it must come
// before the clock is set back.
void RecordMove(Game& game, const Move& screenMove, PieceCode promotion, std::string_view mover) {
    game.recorder.AddMove(game.board, screenMove, game.humanColour, promotion,
                          MoveClockSeconds(game.clock), mover);
}

}  // namespace darv
