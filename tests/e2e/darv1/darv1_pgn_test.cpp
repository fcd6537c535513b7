// The game record of the one-player program: every game in Portable Game Notation, appended to
// DARVOLT.PGN on the diskette when it ends or is left.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "common/pgn_files.h"
#include "common/pgn_reader.h"
#include "common/record_checks.h"
#include "darv1_session.h"
#include "game/saved/saved_game.h"
#include "rules/fen.h"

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

// Every game of the file, each checked by the reader.
std::vector<testing::PgnGame> ReadAndCheck(const std::string& file) {
    std::string error;
    std::vector<testing::PgnGame> games = testing::ReadPgnFile(file, error);
    EXPECT_EQ(error, "");
    for (const testing::PgnGame& game : games) EXPECT_EQ(testing::CheckPgnGame(game), "");
    return games;
}

TEST_F(Darv1PgnTest, APositionChessProgramsRefuseStartsNoGameUntilTheBoardHoldsOne) {
    StartGame('1', 'y');
    ASSERT_EQ(Press("F4"), WaitResult::Waiting);
    ASSERT_EQ(Press("F3"), WaitResult::Waiting);
    // A white pawn on the eighth rank.
    ASSERT_EQ(Type("e1wke8bka8wp"), WaitResult::Waiting);
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(Press("F10"), WaitResult::Waiting);
    Play("e1d1 d1e1");
    EXPECT_EQ(session_.GameRecord(), "");
    // Taken away in the editor, the pawn leaves a position that starts a game again.
    ASSERT_EQ(Press("F4"), WaitResult::Waiting);
    ASSERT_EQ(Type("a8e"), WaitResult::Waiting);
    ASSERT_EQ(Press("F10"), WaitResult::Waiting);
    Play("e1f1");
    ASSERT_EQ(Press("CTRL+E"), WaitResult::Ended);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "DARVOLT.PGN: a game from a position that chess programs refuse (a pawn on a back "
              "rank) is not recorded until the board holds one they take; the printer log keeps "
              "its moves\n");
    const auto games = ReadAndCheck(RecordFile(session_));
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].moves.front(), "Kf1");
}

TEST_F(Darv1PgnTest, AContinuedGameStartsFromItsFen) {
    StartGame('2', 'y');
    Play("e2e4");
    ASSERT_EQ(Press("F9"), WaitResult::Waiting);
    ASSERT_EQ(Type(" "), WaitResult::Waiting);
    ASSERT_EQ(Type("g"), WaitResult::Waiting);
    ASSERT_EQ(Type("c"), WaitResult::Waiting);
    ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    ASSERT_EQ(Type("c"), WaitResult::Waiting);
    ASSERT_EQ(Type("g"), WaitResult::Waiting);
    Play("d2d4");
    ASSERT_EQ(Press("CTRL+E"), WaitResult::Ended);
    const auto games = ReadAndCheck(RecordFile(session_));
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].moves, (std::vector<std::string>{"e4", "Nc6"}));
    EXPECT_EQ(games[1].tags.at("SetUp"), "1");
    EXPECT_EQ(games[1].tags.at("FEN"),
              "r1bqkbnr/pppppppp/2n5/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1");
    EXPECT_EQ(games[1].moves.front(), "d4");
}

// Game file letter's board from the first field of a FEN (White the person), level 1.
void WriteSavedGame(const std::filesystem::path& diskDir, char letter, std::string_view placement) {
    const SavedGame game{.board = *PlacementFromFen(placement),
                         .humanColour = 1,
                         .level = 1,
                         .stopScore = 0.0f,
                         .lastNumber = kOnePlayerLastNumber};
    std::ofstream(diskDir / GameFileName(letter), std::ios::binary) << SavedGameText(game);
}

TEST_F(Darv1PgnTest, ACastlingFromTheKingsFileFourGoesOnFromTheBoard) {
    WriteSavedGame(session_.DiskDir(), 'c', "r1bqkbnr/pppppppp/2n5/8/3P1B2/2N5/PPPQPPPP/R2K1BNR");
    ASSERT_EQ(Type("c"), WaitResult::Waiting);
    ASSERT_EQ(Type("c"), WaitResult::Waiting);
    // The game's rights are fresh after loading and let the king on d1 castle with the rook on
    // a1; no chess program would, so the record goes on from the board after it.
    Play("d1b1 e2e3");
    ASSERT_EQ(Press("F9"), WaitResult::Waiting);
    for (const char* keys : {" ", "k", "c"}) ASSERT_EQ(Type(keys), WaitResult::Waiting);
    ASSERT_EQ(Press("CTRL+E"), WaitResult::Ended);
    testing::ExpectRecordFollowsBoard(session_.DiskDir());
    const auto games = ReadAndCheck(RecordFile(session_));
    // The game before the castling holds no move and is not written.
    ASSERT_EQ(games.size(), 1u);
    const std::string& resumed = games[0].tags.at("FEN");
    EXPECT_EQ(resumed.substr(0, resumed.find(" - ")),
              "r1bqkbnr/pppppppp/2n5/8/3P1B2/2N5/PPPQPPPP/1KR2BNR b kq");
    EXPECT_EQ(games[0].moves.at(1), "e3");
}

TEST_F(Darv1PgnTest, OneSideMovingTwiceGoesOnInANewRecord) {
    StartGame('3', 'y');
    // The search begun in self-play for the person's side makes its move after self-play was
    // stopped; then the person's side moves again.
    session_.Key("F3");
    session_.Key("F3");
    session_.Key("ESC");
    ASSERT_EQ(session_.Wait(), WaitResult::Waiting);
    Play("h2h3");
    ASSERT_EQ(Press("CTRL+E"), WaitResult::Ended);
    const auto games = ReadAndCheck(RecordFile(session_));
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].moves.size(), 1u);
    EXPECT_EQ(games[0].tags.at("White"), "Computer level 3");
    EXPECT_EQ(games[1].tags.at("FEN").substr(games[1].tags.at("FEN").find(' ')), " w KQkq - 0 2");
    EXPECT_EQ(games[1].moves.front(), "h3");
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
    const std::vector<testing::PgnGame> read = ReadAndCheck(RecordFile(session_));
    ASSERT_GE(read.size(), static_cast<std::size_t>(games - leftRunning));
    int decided = 0;
    for (const testing::PgnGame& game : read) decided += game.result != "*" ? 1 : 0;
    EXPECT_GT(decided, 0);
}

}  // namespace
}  // namespace darv
