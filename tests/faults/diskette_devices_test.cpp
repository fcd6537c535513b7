// Files of the diskette that are no files, or far larger than any the programs write: a pipe
// that nobody writes or reads, a link to /dev/zero, a file padded to 2 GB. Every reader opens
// without waiting, refuses what is not a regular file and reads no more than a valid file can
// hold; each case ends in the dialogue or the message of a damaged file, well within the
// printer's two seconds, and the game record's target gets nothing it cannot keep.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "apps/all_programs.h"
#include "platform/headless/session.h"

namespace darv {
namespace {

enum class Kind { Fifo, DevZero, Padded2G };

const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::Fifo:
            return "Fifo";
        case Kind::DevZero:
            return "DevZero";
        case Kind::Padded2G:
            return "Padded2G";
    }
    return "";
}

void MakeOddFile(const std::filesystem::path& path, Kind kind, const std::string& start = {}) {
    switch (kind) {
        case Kind::Fifo:
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            return;
        case Kind::DevZero:
            std::filesystem::create_symlink("/dev/zero", path);
            return;
        case Kind::Padded2G: {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, start.data(), start.size()), static_cast<ssize_t>(start.size()));
            ASSERT_EQ(::ftruncate(fd, off_t{2} << 30), 0);
            ::close(fd);
            return;
        }
    }
}

// The printer's time limit: nothing on the diskette may hold a program longer.
constexpr auto kTimeLimit = std::chrono::seconds(2);

// Runs until the program waits, within the time limit.
void WaitWithinLimit(HeadlessSession& session) {
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(session.Wait(), WaitResult::Waiting);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kTimeLimit);
}

void TypeWithinLimit(HeadlessSession& session, std::string_view keys) {
    session.Type(keys);
    WaitWithinLimit(session);
}

using DisketteDevices = ::testing::TestWithParam<Kind>;

TEST_P(DisketteDevices, ThePreferencesGiveTheLaunchersDiskError) {
    HeadlessSession session(HeadlessOptions{}, AllPrograms());
    MakeOddFile(session.DiskDir() / "DARVOLT.PRF", GetParam(), " 1  45 \r\n");
    ASSERT_TRUE(session.Start("DARVOLT"));
    WaitWithinLimit(session);
    EXPECT_EQ(session.Text(1, 3, 10), "DISK ERROR");
    EXPECT_EQ(session.Text(2, 3, 34), "PRESS <R>-RETRY OR <ESC>-TERMINATE");
}

// A pipe or a device is no game to list; a padded game file is a damaged one.
TEST_P(DisketteDevices, AGameFileIsNotListedOrGivesTheDiskErrorDialogue) {
    for (const char* program : {"DARV1", "DARV2"}) {
        SCOPED_TRACE(program);
        HeadlessSession session(HeadlessOptions{}, AllPrograms());
        MakeOddFile(session.DiskDir() / "DARVOLT.GMA", GetParam(), "20\r\n");
        ASSERT_TRUE(session.Start(program));
        WaitWithinLimit(session);
        TypeWithinLimit(session, "c");
        if (GetParam() == Kind::Padded2G) {
            TypeWithinLimit(session, "a");
            EXPECT_EQ(session.Text(2, 1, 10), "DISK ERROR");
        } else {
            EXPECT_EQ(session.Text(1, 1, 14), "NO GAMES FOUND");
        }
        session.CloseWindow();
        ASSERT_EQ(session.Wait(), WaitResult::Ended);
    }
}

// The game record's target: a regular file, however large, takes the game; anything else is
// said once on standard error and the program ends as asked.
TEST_P(DisketteDevices, TheGameRecordsTargetTakesNothingItCannotKeep) {
    HeadlessSession session(HeadlessOptions{}, AllPrograms());
    const std::filesystem::path record = session.DiskDir() / "DARVOLT.PGN";
    MakeOddFile(record, GetParam());
    ASSERT_TRUE(session.Start("DARV2"));
    WaitWithinLimit(session);
    TypeWithinLimit(session, " ");
    TypeWithinLimit(session, "e2e4");
    ::testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(session.Key("CTRL+E"));
    ASSERT_EQ(session.Wait(), WaitResult::Ended);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kTimeLimit);
    const std::string told = ::testing::internal::GetCapturedStderr();
    if (GetParam() == Kind::Padded2G) {
        EXPECT_EQ(told, "");
        EXPECT_GT(std::filesystem::file_size(record), std::uintmax_t{2} << 30);
    } else {
        EXPECT_EQ(told, "DARVOLT.PGN: the game was not recorded: it is not a regular file\n");
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, DisketteDevices,
                         ::testing::Values(Kind::Fifo, Kind::DevZero, Kind::Padded2G),
                         [](const auto& param) { return std::string(NameOf(param.param)); });

}  // namespace
}  // namespace darv
