#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace darv {

struct SoakOptions {
    std::string program;  // DARVOLT, DARV1 or DARV2
    std::uint64_t seed = 1;
    long keys = 3000;  // keys sent; joystick, printer and disk steps come on top
    // The diskette folders: one for lives that may use the board editor, one
    // for lives whose saved games must hold a position that play can reach.
    std::filesystem::path editorDisk;
    std::filesystem::path playDisk;
    // Where every step goes as a darvscript line the moment it is sent, so
    // that the steps before a hang (which ends the soak at once) are known.
    std::FILE* trace = nullptr;
    // Virtual seconds a wait may take; more is counted as a run without a wait.
    double waitLimitSeconds = 20;
};

struct SoakReport {
    long keys = 0;
    long steps = 0;
    long lives = 0;          // sessions started: at the start and after each end
    long restarts = 0;       // Ctrl+R
    long savesChecked = 0;   // game and settings files read back after they changed
    long piecesChecked = 0;  // of those, the ones whose pieces were counted
    long gamesReplayed = 0;  // games added to the record, replayed by the strict reader
    long longRuns = 0;       // waits that reached the limit (the computer playing itself)
    // What went wrong, and the steps of the failing life as a darvscript
    // script that replays them.
    std::optional<std::string> fault;
    std::vector<std::string> script;
};

// Drives the program with seeded random steps, one life after another, until
// the keys are sent or a fault is found. After every step the program must
// have come to a wait (or ended) without a failure escaping it, its screen
// must have its shape, every game or settings file that changed must read back
// whole, with no file left half-written beside it, and the game record may only
// grow. beat is called after every step, so that a watchdog can tell a hang.
SoakReport RunSoak(const SoakOptions& options, const std::function<void()>& beat);

}  // namespace darv
