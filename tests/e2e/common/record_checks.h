#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/pgn_files.h"
#include "common/pgn_reader.h"

namespace darv::testing {

// The record replayed by the strict reader: every game legal from a position chess programs
// accept, and the board where the program left it (saved as game K on the way out) is the last
// game's final position.
inline void ExpectRecordFollowsBoard(const std::filesystem::path& diskDir) {
    std::string error;
    const auto games = ReadPgnFile(FileText(diskDir / "DARVOLT.PGN"), error);
    ASSERT_FALSE(games.empty()) << error;
    EXPECT_EQ(error, "");
    std::string placement;
    for (const PgnGame& game : games) EXPECT_EQ(CheckPgnGame(game, &placement), "");
    EXPECT_EQ(placement, SavedPlacement(diskDir / "DARVOLT.GMK"));
}

}  // namespace darv::testing
