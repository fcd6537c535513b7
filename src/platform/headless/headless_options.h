#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/adapter/handoff_block.h"
#include "platform/host/file_calls.h"
#include "platform/port_settings.h"
#include "platform/snapshot_setting.h"

namespace darv {

// How the headless machine is set up before a program starts on it.
struct HeadlessOptions {
    // The program's current directory; a new temporary folder when not given.
    std::optional<std::filesystem::path> diskDir{};
    // Whether a temporary folder that holds files outlives the session
    // (darvscript keeps it, so that they can be looked at); an empty one is
    // always removed.
    bool keepTemporaryDisk = false;
    // The tick count's low byte at start, which seeds the game's random numbers.
    std::uint8_t tickLowByte = 0;
    // The time of day at start, in seconds after midnight.
    int startSecondOfDay = 12 * 60 * 60;
    // Where printer bytes go besides memory; opened once the disk folder is
    // made, so it may lie in it.
    std::optional<std::filesystem::path> printerFile{};
    HandoffBlock handoff{};
    // What the launcher's adapter check finds.
    std::uint8_t equipmentByte = 0x21;
    bool displayMemoryAnswers = true;
    // The computer's least thinking time; none unless a script asks, so that
    // every run takes exactly the virtual time its program spends.
    double minimumThinkingSeconds = 0.0;
    // Programs whose start fails as if their file were missing (upper case).
    std::set<std::string, std::less<>> missingPrograms{};
    // The system calls that the disk's writes go through, for a test that
    // fails one step of a write; the host's own when not given.
    FileCalls* fileCalls = nullptr;
    // The port's settings that the program is handed (its game record's file).
    PortSettings settings{};
    // The game in progress kept after every move, and taken up by the first game program.
    SnapshotSetting snapshots{};
};

}  // namespace darv
