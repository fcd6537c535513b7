#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/game_record.h"
#include "game/core/game_snapshot.h"
#include "platform/disk.h"

namespace darv {

struct Game;

// Keeps the game in progress in its snapshot file after every move, where the backend may lose
// the program between two moves (the page: a reload, a closed tab), so that a program started
// with the snapshot goes on where the game stood. Both game programs keep it at the prompts of
// their turn cycle; where the backend asks for no snapshot, nothing is written.
class GameInProgress {
public:
    GameInProgress(Disk& disk, bool keep) : disk_(disk), keep_(keep) {}

    // The game as it stands at the start of a turn, at the program's named place in its turn
    // cycle, with what the program keeps beside the game (its values, and its part of the
    // state: the game's own part is taken from the game); written only when it changed since
    // the last time.
    void Keep(Game& game, std::string_view program, std::string_view turn,
              std::vector<long long> programValues, const SnapshotState& programState);
    // The game ends or is left: its record written (in place of the unfinished game that the
    // page may have written already) and the snapshot emptied.
    void Finish(Game& game, GameEnd end);
    // The game was taken up from this snapshot text.
    void Resumed(std::string text) { lastText_ = std::move(text); }

private:
    // Where the page has written the game so far into the record file since the last snapshot,
    // the recorder learns it from the snapshot file.
    void TakeWrittenMark(Game& game);

    Disk& disk_;
    bool keep_;
    std::string lastText_;  // what the snapshot file held after the last write
    bool failureTold_ = false;
};

// The game in progress in the snapshot file, for the named program; nothing when there is none
// (an empty file). A damaged snapshot, one of another program, one at a place that is none of
// the program's turns or with values that the program does not take, is ignored with one line
// on standard error and emptied.
struct SnapshotFound {
    GameSnapshot snapshot;
    std::string text;
};
using ProgramValuesCheck = std::function<bool(const std::vector<long long>&)>;
std::optional<SnapshotFound> ReadGameInProgress(Disk& disk, std::string_view program,
                                                const std::vector<std::string_view>& turns,
                                                const ProgramValuesCheck& valuesFit);

// Puts the snapshot's game in place and draws its screen as it stood: the boards, the game's
// part of the state, the switches, the clocks and the fields, and the record so far. The
// program takes up its own part of the state and enters its turn cycle at the snapshot's turn.
void RestoreGame(Game& game, const SnapshotFound& found);

}  // namespace darv
