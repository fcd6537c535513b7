// The game record of the two-player program, in Portable Game Notation.

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "common/pgn_files.h"
#include "common/pgn_reader.h"
#include "common/record_checks.h"
#include "darv2_session.h"

namespace darv {
namespace {

using testing::FileText;
using testing::PgnFixture;
using Darv2PgnTest = Darv2Test;

TEST_F(Darv2PgnTest, TheFoolsMateIsRecordedWhenTheGameEnds) {
    StartGame();
    Play("f2f3 e7e5 g2g4");
    // This time passes while Black is to move. The record holds a time for each move as {[%emt
    // ...]}, so another length here can break the byte comparison with the fixture.
    session_.Run(5);
    Play("d8h4");
    EXPECT_EQ(EndMessage(), "  MATE   ");
    // Read while the mate message still stands and before another key: the record must be in the
    // file as soon as the game ends, not only once the player leaves.
    const std::string file = FileText(session_.DiskDir() / "DARVOLT.PGN");
    EXPECT_EQ(file, PgnFixture("darv2_fools_mate.pgn"));
    std::string error;
    const auto games = testing::ReadPgnFile(file, error);
    // The count has to stop the test on failure, as games[0] is read next; the reader's error text
    // then tells why the file did not parse.
    ASSERT_EQ(games.size(), 1u) << error;
    EXPECT_EQ(testing::CheckPgnGame(games[0]), "");
}

TEST_F(Darv2PgnTest, ATakenBackMoveAndAnUnfinishedGame) {
    StartGame();
    Play("e2e4");
    // Pressed before Black's first key, so White's e2e4 is undone and d2d4 is entered as White's
    // first move again.
    ASSERT_EQ(Press("ESC"), WaitResult::Waiting);
    Play("d2d4 d7d5");
    // No mate or draw ends this game; leaving it with Ctrl+R is what gets it into the file.
    ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    EXPECT_EQ(FileText(session_.DiskDir() / "DARVOLT.PGN"), PgnFixture("darv2_taken_back.pgn"));
}

TEST_F(Darv2PgnTest, AnEditedStartWithBlackToMove) {
    StartAt({"r...k...", "........", "........", "........", "........", "........", "......PP",
             ".......K"},
            /*blackToMove=*/true);
    // The rook runs down the open a file to a1 and attacks along row 1; the pawns on g2 and h2
    // shut in the king on h1, so one move mates.
    Play("a8a1");
    EXPECT_EQ(EndMessage(), "  MATE   ");
    std::string error;
    const auto games = testing::ReadPgnFile(FileText(session_.DiskDir() / "DARVOLT.PGN"), error);
    ASSERT_EQ(games.size(), 1u) << error;
    // Black keeps only the q right, with king on e8 and rook on a8; White's king on h1 gives none.
    // The move number starts at 1 although Black moves first.
    EXPECT_EQ(games[0].tags.at("FEN"), "r3k3/8/8/8/8/8/6PP/7K b q - 0 1");
    EXPECT_EQ(games[0].moves, std::vector<std::string>{"Ra1#"});
    EXPECT_EQ(games[0].result, "0-1");
    EXPECT_EQ(testing::CheckPgnGame(games[0]), "");
}

TEST_F(Darv2PgnTest, EnPassantPromotionAndCastlingAsChessProgramsWriteThem) {
    StartAt({"n...k...", ".P.p....", "........", "....P...", "........", "........", "........",
             "....K..R"},
            /*blackToMove=*/true);
    // The double step d7d5 allows e5d6 en passant, and b7a8 takes the knight and promotes. The N
    // is a word of its own because Play waits after each word, and the piece is asked for only
    // once the pawn has moved.
    Play("d7d5 e5d6 e8f7 b7a8 N f7e6 e1g1");
    ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    std::string error;
    const auto games = testing::ReadPgnFile(FileText(session_.DiskDir() / "DARVOLT.PGN"), error);
    ASSERT_EQ(games.size(), 1u) << error;
    EXPECT_EQ(games[0].moves,
              (std::vector<std::string>{"d5", "exd6", "Kf7", "bxa8=N", "Ke6", "O-O"}));
    EXPECT_EQ(testing::CheckPgnGame(games[0]), "");
}

TEST_F(Darv2PgnTest, EscapeAfterTheSaveDialogueTakesBackTheLastMoveOnTheBoard) {
    StartGame();
    Play("g1f3");
    ASSERT_EQ(Press("F9"), WaitResult::Waiting);
    ASSERT_EQ(Type("x"), WaitResult::Waiting);
    ASSERT_EQ(Press("ESC"), WaitResult::Waiting);
    ASSERT_EQ(Press("ESC"), WaitResult::Waiting);
    // The knight is back on g1 and White is to move again.
    ASSERT_EQ(Type("f3"), WaitResult::Waiting);
    // The refusal proves the take-back: with the knight gone from f3, White has nothing there to
    // move.
    EXPECT_EQ(Panel(8), "ILLEGAL  ");
    ASSERT_EQ(Type(" "), WaitResult::Waiting);
    Play("g1h3 e7e5");
    ASSERT_EQ(Press("F9"), WaitResult::Waiting);
    ASSERT_EQ(Type(" "), WaitResult::Waiting);
    ASSERT_EQ(Type("k"), WaitResult::Waiting);
    ASSERT_EQ(Type("c"), WaitResult::Waiting);
    ASSERT_EQ(Press("CTRL+E"), WaitResult::Ended);
    // Called after the program has ended, with the disk directory alone, so the check rests on
    // what the program left in its files.
    testing::ExpectRecordFollowsBoard(session_.DiskDir());
    std::string error;
    const auto games = testing::ReadPgnFile(FileText(session_.DiskDir() / "DARVOLT.PGN"), error);
    ASSERT_EQ(games.size(), 1u) << error;
    // Nf3 was taken back and must leave no trace: the list starts with the knight's second try.
    EXPECT_EQ(games[0].moves, (std::vector<std::string>{"Nh3", "e5"}));
}

// Edited starts that strict readers refuse are not recorded; the record begins once the board
// holds a position they take.
TEST_F(Darv2PgnTest, EditedStartsGoIntoTheRecordOnlyWhereChessProgramsTakeThem) {
    ::testing::internal::CaptureStderr();
    // No black king: nothing of this game is recorded.
    StartAt({"........", "........", "........", "........", "R.......", "........", "........",
             "....K..."});
    Play("e1d1 a4a5");
    ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    // Black in check with White to move: taken once White's move has ended the check.
    StartAt({"....k...", "........", "........", "........", "....R...", "........", "........",
             "....K..."});
    // The rook leaves the e file and the check ends, so the record starts after this move: its FEN
    // has the rook on a4 and Black to move, and Kd8 is its only move.
    Play("e4a4 e8d8");
    ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    StartAt({"....k...", "........", "........", "........", "........", "........", "........",
             "....K..."});
    // Two bare kings are a position the record takes at once, so this game's FEN is the edited
    // start itself, with White to move.
    Play("e1e2");
    ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Black has 0 kings"),
              std::string::npos);

    std::string error;
    const auto games = testing::ReadPgnFile(FileText(session_.DiskDir() / "DARVOLT.PGN"), error);
    // Three games were played but two are recorded; the one without a black king adds nothing to
    // the file.
    ASSERT_EQ(games.size(), 2u) << error;
    for (const testing::PgnGame& game : games) EXPECT_EQ(testing::CheckPgnGame(game), "");
    EXPECT_EQ(games[0].tags.at("FEN"), "4k3/8/8/8/R7/8/8/4K3 b - - 0 1");
    EXPECT_EQ(games[0].moves, std::vector<std::string>{"Kd8"});
    EXPECT_EQ(games[1].tags.at("FEN"), "4k3/8/8/8/8/8/8/4K3 w - - 0 1");
}

TEST_F(Darv2PgnTest, ClosingTheWindowKeepsTheGameSoFar) {
    StartGame();
    Play("g1f3");
    session_.CloseWindow();
    ASSERT_EQ(session_.Wait(), WaitResult::Ended);
    const std::string file = FileText(session_.DiskDir() / "DARVOLT.PGN");
    // PlyCount counts single moves, so White's lone Nf3 gives 1, and the result stays * as nobody
    // won.
    EXPECT_NE(file.find("[Result \"*\"]\n[PlyCount \"1\"]\n[Termination \"unterminated\"]\n\n"
                        "1. Nf3 {[%emt 0:00:00]} *\n\n"),
              std::string::npos)
        << file;
}

// The program is handed the game record's setting: another file, or "off" for none.
HeadlessOptions WithGameRecord(std::string_view setting) {
    HeadlessOptions options;
    // A file name and the word "off" go through the same path field; the program tells them apart.
    options.settings.gameRecord = std::filesystem::path(setting);
    return options;
}
struct Darv2PgnElsewhereTest : Darv2Test {
    // TEST_F builds its fixture without arguments, so the setting is bound here, before SetUp
    // starts the program.
    Darv2PgnElsewhereTest() : Darv2Test(WithGameRecord("GAMES.PGN")) {}
};
struct Darv2PgnOffTest : Darv2Test {
    Darv2PgnOffTest() : Darv2Test(WithGameRecord("off")) {}
};

TEST_F(Darv2PgnElsewhereTest, TheSettingNamesAnotherFile) {
    StartGame();
    Play("e2e4");
    ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    const std::string file = FileText(session_.DiskDir() / "GAMES.PGN");
    EXPECT_NE(file.find("\n1. e4 {[%emt 0:00:00]} *\n"), std::string::npos) << file;
    // The named file replaces the usual one; the game must not be written to both.
    EXPECT_FALSE(std::filesystem::exists(session_.DiskDir() / "DARVOLT.PGN"));
}

TEST_F(Darv2PgnOffTest, OffKeepsNoRecord) {
    StartGame();
    Play("c2c4");
    ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    // Looks through the whole directory, so a record under another .PGN name would fail too.
    for (const auto& entry : std::filesystem::directory_iterator(session_.DiskDir())) {
        EXPECT_NE(entry.path().extension(), ".PGN") << entry.path();
    }
}

TEST_F(Darv2PgnTest, AFullDiskLosesTheRecordAndNotTheGame) {
    // Set before the game starts, so the error is in force when mate makes the program write the
    // record.
    session_.SetDiskError(DiskError::DiskFull);
    ::testing::internal::CaptureStderr();
    StartGame();
    Play("f2f3 e7e5 g2g4 d8h4");
    EXPECT_EQ(EndMessage(), "  MATE   ");
    // The whole output is compared: the loss is told in one line, once.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "DARVOLT.PGN: the game was not recorded: the disk is full\n");
    ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    EXPECT_FALSE(std::filesystem::exists(session_.DiskDir() / "DARVOLT.PGN"));
}

}  // namespace
}  // namespace darv
