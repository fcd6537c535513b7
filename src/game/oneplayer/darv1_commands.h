#pragma once

#include "game/core/game.h"
#include "game/oneplayer/cycle_state.h"
#include "input/function_keys.h"
#include "opponent/levels.h"
#include "opponent/random.h"

namespace darv {

// The function-key commands of the one-player program and its three tables:
// normal move entry, the board editor and the self-play search.
class Darv1Commands {
public:
    Darv1Commands(Game& game, CycleState& cycle, OpponentSettings& opponent, RandomSource& random);
    Darv1Commands(const Darv1Commands&) = delete;
    Darv1Commands& operator=(const Darv1Commands&) = delete;

    const FunctionKeyTable& NormalTable() const { return normal_; }
    const FunctionKeyTable& EditorTable() const { return editor_; }
    const FunctionKeyTable& SelfPlayTable() const { return selfPlay_; }

    // SLF: in move entry it starts self-play and ends the entry; during the
    // self-play search it stops self-play once the search in progress has
    // made its move.
    CommandResult SwitchSelfPlay();
    // XCH: the person takes over the computer's pieces; the computer moves
    // next with the pieces the person had.
    CommandResult ExchangeSides();
    // LVL: shows the level, waits for Enter, then reads a new level (Enter
    // keeps it).
    CommandResult ChangeLevel();
    // SAV: the save dialogue; then the game screen again and a fresh move
    // entry, or the end of the program.
    CommandResult SaveGame();
    // R>C: the computer moves next in the position as set up.
    CommandResult ComputerMovesNext();
    // R>P: the person moves next.
    CommandResult PersonMovesNext();

private:
    Game& game_;
    CycleState& cycle_;
    OpponentSettings& opponent_;
    RandomSource& random_;
    FunctionKeyTable normal_;
    FunctionKeyTable editor_;
    FunctionKeyTable selfPlay_;
};

}  // namespace darv
