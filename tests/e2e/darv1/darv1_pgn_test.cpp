// The game record of the one-player program: every game in Portable Game Notation, appended to
// DARVOLT.PGN on the diskette when it ends or is left.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/pgn_files.h"
#include "common/pgn_reader.h"
#include "darv1_session.h"

namespace darv {
namespace {

using testing::FileText;
using testing::PgnFixture;
using Darv1PgnTest = Darv1Test;

std::string RecordFile(const HeadlessSession& session) {
    return FileText(session.DiskDir() / "DARVOLT.PGN");
}

TEST_F(Darv1PgnTest, PersonAsWhiteLeftUnfinishedWithTheMoveTimes) {
    StartGame('2', 'y');
    Play("e2e4 g1f3");
    session_.Run(67);  // the bishop's move takes a minute and seven seconds
    Play("f1c4 e1g1");
    ASSERT_EQ(Press("CTRL+E"), WaitResult::Ended);
    EXPECT_EQ(RecordFile(session_), PgnFixture("darv1_white.pgn"));
}

TEST_F(Darv1PgnTest, PersonAsBlackIsRecordedOnTheRealSquares) {
    StartGame('2', 'n');
    // As drawn for Black: screen E2-E4 is d7-d5, screen F1-C4 the bishop c8-f5.
    Play("e2e4 f1c4");
    EXPECT_EQ(session_.GameRecord(), PgnFixture("darv1_black.pgn"));
    ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    EXPECT_EQ(RecordFile(session_), PgnFixture("darv1_black.pgn"));
    EXPECT_EQ(session_.GameRecord(), "");
}

TEST_F(Darv1PgnTest, AMoveTakenBackLeavesTheRecord) {
    StartGame('3', 'y');
    session_.Type("d2d4");
    session_.Key("ESC");
    ASSERT_EQ(session_.Wait(), WaitResult::Waiting);
    EXPECT_EQ(session_.GameRecord().find("d4"), std::string::npos) << session_.GameRecord();
    Play("e2e3");
    EXPECT_NE(session_.GameRecord().find("\n1. e3 {[%emt 0:00:00]} 1... "), std::string::npos)
        << session_.GameRecord();
}

TEST_F(Darv1PgnTest, AnEditedStartIsRecordedWithItsFenAndTheMatingMove) {
    StartGame('1', 'y');
    ASSERT_EQ(Press("F4"), WaitResult::Waiting);
    ASSERT_EQ(Press("F3"), WaitResult::Waiting);
    ASSERT_EQ(Type("f6wka7wqh8bk"), WaitResult::Waiting);
    ASSERT_EQ(Press("F10"), WaitResult::Waiting);
    ASSERT_EQ(Type("a7g7"), WaitResult::Waiting);
    EXPECT_EQ(Text(12, 11, 9), "   MATE  ");
    // Written when the game ends; the end screen's keys write nothing more.
    EXPECT_EQ(RecordFile(session_), PgnFixture("darv1_edited_mate.pgn"));
    ASSERT_EQ(Press("CTRL+E"), WaitResult::Ended);
    EXPECT_EQ(RecordFile(session_), PgnFixture("darv1_edited_mate.pgn"));
}

// The computer plays both sides of many games; an independent reader replays every move of the
// file on the rules library. DARV_PGN_GAMES asks for more games than the usual run plays.
TEST_F(Darv1PgnTest, SelfPlayGamesReadBackMoveForMove) {
    const char* asked = std::getenv("DARV_PGN_GAMES");
    const int games = asked != nullptr ? std::atoi(asked) : 20;
    int leftRunning = 0;
    for (int game = 0; game < games; ++game) {
        StartGame('1', game % 2 == 0 ? 'y' : 'n');
        session_.Key("F3");
        // A game that goes on for ten minutes of its clock is left, unfinished when the record
        // still holds it.
        if (session_.Wait(600) == WaitResult::Running) {
            ++leftRunning;
            ASSERT_EQ(Press("F3"), WaitResult::Waiting);
        }
        ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    }
    std::string error;
    const std::vector<testing::PgnGame> read = testing::ReadPgnFile(RecordFile(session_), error);
    ASSERT_EQ(error, "");
    ASSERT_GE(read.size(), static_cast<std::size_t>(games - leftRunning));
    int decided = 0;
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(testing::CheckPgnGame(read[i]), "") << "game " << i + 1;
        if (read[i].result != "*") ++decided;
    }
    EXPECT_GT(decided, 0);
}

}  // namespace
}  // namespace darv
