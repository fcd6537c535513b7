#pragma once

namespace darv {

// Whether the game programs keep the game in progress in its snapshot after every move (where
// the host can lose the program between two moves: the page, on a reload or a closed tab), and
// whether the first game program started takes up the game kept there instead of showing its
// title (the page asks the person first).
struct SnapshotSetting {
    bool keep = false;
    bool resume = false;
};

}  // namespace darv
