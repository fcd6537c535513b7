#pragma once

#include "game/saved/saved_game.h"
#include "input/key_reader.h"
#include "platform/disk.h"
#include "screen/game_screen.h"

namespace darv {

// What the saved-game dialogues need; each game program hands in its own.
struct DiskDialogueServices {
    GameScreen& screen;
    KeyReader& keys;
    Disk& disk;
};

// How the save dialogue ended. BackToGame after a save and "C", Escape at
// the name prompt or the replace warning, or Escape after a disk error;
// EndProgram after a save and "Q". The game in memory is never changed.
enum class SaveExit { BackToGame, EndProgram };

// F9 from move entry: the diskette prompt, the directory search, the name
// prompt with the replace warning, the writing of the file and the question
// whether to go on, with the disk-error dialogue wherever the disk fails.
// It leaves the 40-column text screen; the caller builds the game screen
// again when it goes back to the game.
SaveExit PrepareSave(DiskDialogueServices& services, const SavedGame& game);

// How the continue dialogue ended: a game read from its file, or Escape (or
// Enter when no game file exists) for a new game.
struct ContinueExit {
    enum class Kind { Loaded, NewGame };
    Kind kind = Kind::NewGame;
    SavedGame game{};  // when Loaded
};

// Key C on the title screen: the directory search, the list of games, the
// choice of one and the reading of its file, with the disk-error dialogue
// wherever the disk fails or the file is damaged. It stays on the text screen.
ContinueExit ContinueGame(DiskDialogueServices& services);

}  // namespace darv
