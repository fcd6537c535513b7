// Saving with F9 and continuing with C at the title, through the one-player
// program: the game files on the diskette and the dialogues around them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "darv1_session.h"

namespace darv {
namespace {

using Darv1SavedGamesTest = Darv1Test;

std::vector<int> BoardPixels(const HeadlessSession& session) {
    std::vector<int> pixels;
    for (int y = 0; y < 192; ++y) {
        for (int x = 0; x < 240; ++x) pixels.push_back(session.PixelAt(x, y));
    }
    return pixels;
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(Darv1SavedGamesTest, SaveThenContinueRestoresPositionColourAndLevel) {
    StartGame('2', 'n');  // the computer opens as White
    Play("e7e5");
    const std::vector<int> before = BoardPixels(session_);

    ASSERT_EQ(Press("F9"), WaitResult::Waiting);
    EXPECT_EQ(Text(1, 1, 21), "Insert Game Diskette,");
    ASSERT_EQ(Type(" "), WaitResult::Waiting);
    // No game file yet: the name prompt alone.
    EXPECT_EQ(Text(12, 1, 21), "Enter name <A> to <Z>");
    ASSERT_EQ(Type("g"), WaitResult::Waiting);
    EXPECT_EQ(Text(2, 1, 33), "<C> - Continue game or <Q> - Quit");
    // The last line: the person plays Black at level 2; the one-player
    // program's -1 ends it.
    const std::string file = FileText(session_.DiskDir() / "DARVOLT.GMG");
    ASSERT_TRUE(file.ends_with("-1 \r\n")) << file;
    const std::size_t lastLine = file.rfind("\r\n", file.size() - 3) + 2;
    EXPECT_EQ(file.substr(lastLine, 6), "-1  2 ") << file.substr(lastLine);

    // C goes back to the same game.
    ASSERT_EQ(Type("c"), WaitResult::Waiting);
    EXPECT_EQ(BoardPixels(session_), before);
    EXPECT_EQ(Panel(10), "MOVE     ");

    // A fresh start continues it: the same board, Black at the bottom, level 2.
    ASSERT_EQ(Press("CTRL+R"), WaitResult::Waiting);
    ASSERT_EQ(Type("c"), WaitResult::Waiting);
    EXPECT_EQ(Text(1, 1, 17), "GAME(S) AVAILABLE");
    EXPECT_EQ(Text(3, 3, 2), "G ");
    ASSERT_EQ(Type("g"), WaitResult::Waiting);
    EXPECT_EQ(BoardPixels(session_), before);
    EXPECT_EQ(Panel(10), "MOVE     ");
    EXPECT_EQ(Clock(23), "00:00");
    ASSERT_EQ(Press("F7"), WaitResult::Waiting);
    EXPECT_EQ(Text(25, 1, 22), "DIFFICULTY LEVEL IS 2 ");
}

TEST_F(Darv1SavedGamesTest, ContinueWithoutGameFilesOffersANewGame) {
    ASSERT_EQ(Type("C"), WaitResult::Waiting);
    EXPECT_EQ(Text(1, 1, 14), "NO GAMES FOUND");
    ASSERT_EQ(Type("\r"), WaitResult::Waiting);
    EXPECT_EQ(Text(2, 1, 19), "Enter LEVEL of play");
}

TEST_F(Darv1SavedGamesTest, DiskErrorWhileSavingGoesBackToTheSameGame) {
    StartGame('3', 'y');
    Play("e2e4");
    const std::vector<int> before = BoardPixels(session_);
    session_.SetDiskError(DiskError::WriteProtected);
    ASSERT_EQ(Press("F9"), WaitResult::Waiting);
    ASSERT_EQ(Type(" "), WaitResult::Waiting);
    ASSERT_EQ(Type("a"), WaitResult::Waiting);
    EXPECT_EQ(Text(2, 1, 10), "DISK ERROR");
    ASSERT_EQ(Press("ESC"), WaitResult::Waiting);
    EXPECT_EQ(BoardPixels(session_), before);
    EXPECT_EQ(Panel(10), "MOVE     ");
    EXPECT_FALSE(std::filesystem::exists(session_.DiskDir() / "DARVOLT.GMA"));
}

TEST_F(Darv1SavedGamesTest, QuitAfterSavingEndsTheProgram) {
    StartGame('1', 'y');
    ASSERT_EQ(Press("F9"), WaitResult::Waiting);
    ASSERT_EQ(Type(" "), WaitResult::Waiting);
    ASSERT_EQ(Type("z"), WaitResult::Waiting);
    EXPECT_EQ(Type("q"), WaitResult::Ended);
    EXPECT_EQ(session_.ExitStatus(), 0);
    EXPECT_TRUE(std::filesystem::exists(session_.DiskDir() / "DARVOLT.GMZ"));
}

}  // namespace
}  // namespace darv
