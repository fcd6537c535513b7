#pragma once

#include "game/core/game.h"
#include "input/function_keys.h"

namespace darv {

struct TwoPlayers;

// The function-key commands of the two-player program and its two tables:
// there is no self-play, exchange of sides or level.
class Darv2Commands {
public:
    Darv2Commands(Game& game, TwoPlayers& players);
    Darv2Commands(const Darv2Commands&) = delete;
    Darv2Commands& operator=(const Darv2Commands&) = delete;

    const FunctionKeyTable& NormalTable() const { return normal_; }
    const FunctionKeyTable& EditorTable() const { return editor_; }

    // SAV: the game file holds the side to move in place of the level.
    CommandResult SaveGame();
    // R>B and R>W: the editor left with the given side to move.
    CommandResult BlackMovesNext();
    CommandResult WhiteMovesNext();

private:
    Game& game_;
    TwoPlayers& players_;
    FunctionKeyTable normal_;
    FunctionKeyTable editor_;
};

}  // namespace darv
