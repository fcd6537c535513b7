// The game record of the two-player program, in Portable Game Notation.

#include <gtest/gtest.h>

#include "common/pgn_files.h"
#include "common/pgn_reader.h"
#include "darv2_session.h"

namespace darv {
namespace {

using testing::FileText;
using testing::PgnFixture;
using Darv2PgnTest = Darv2Test;

TEST_F(Darv2PgnTest, TheFoolsMateIsRecordedWhenTheGameEnds) {
    StartGame();
    Play("f2f3 e7e5 g2g4");
    session_.Run(5);
    Play("d8h4");
    EXPECT_EQ(EndMessage(), "  MATE   ");
    const std::string file = FileText(session_.DiskDir() / "DARVOLT.PGN");
    EXPECT_EQ(file, PgnFixture("darv2_fools_mate.pgn"));
    std::string error;
    const auto games = testing::ReadPgnFile(file, error);
    ASSERT_EQ(games.size(), 1u) << error;
    EXPECT_EQ(testing::CheckPgnGame(games[0]), "");
}

TEST_F(Darv2PgnTest, ATakenBackMoveAndAnUnfinishedGame) {
    StartGame();
    Play("e2e4");
    ASSERT_EQ(Press("ESC"), WaitResult::Waiting);
    Play("d2d4 d7d5");
    ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    EXPECT_EQ(FileText(session_.DiskDir() / "DARVOLT.PGN"), PgnFixture("darv2_taken_back.pgn"));
}

}  // namespace
}  // namespace darv
