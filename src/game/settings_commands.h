#pragma once

#include "input/function_keys.h"

namespace darv {

struct Darv1Game;

// The function-key commands of the one-player program and its three tables:
// normal move entry, the board editor and the self-play search.
class SettingsCommands {
public:
    explicit SettingsCommands(Darv1Game& game);

    const FunctionKeyTable& NormalTable() const { return normal_; }
    const FunctionKeyTable& EditorTable() const { return editor_; }
    const FunctionKeyTable& SelfPlayTable() const { return selfPlay_; }

    // SLF: in move entry it starts self-play and ends the entry with
    // nextStep 0; during the self-play search it stops self-play once the
    // search in progress has made its move.
    void SwitchSelfPlay();
    // XCH: the person takes over the computer's pieces; the computer moves
    // next with the pieces the person had (nextStep 1).
    [[noreturn]] void ExchangeSides();
    // LVL: shows the level, waits for Enter, then reads a new level (Enter
    // keeps it).
    void ChangeLevel();
    // MOD and SAV: the board editor and the save dialogue come with their own
    // work; until then the keys return at once.
    void EnterBoardEditor() {}
    void SaveGame() {}
    // The editor's piece entry for a typed square; nothing yet.
    void EditSquare(int /*file*/, int /*row*/) {}

private:
    Darv1Game& game_;
    FunctionKeyTable normal_;
    FunctionKeyTable editor_;
    FunctionKeyTable selfPlay_;
};

}  // namespace darv
