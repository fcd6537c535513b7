// Saves killed with SIGKILL before their rename leave their temporary files beside the game;
// the next save clears away every one of them, and nothing else.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/posix_disk.h"
#include "scratch_directory.h"

namespace darv {
namespace {

using testing::ScratchDirectory;
using Names = std::vector<std::string>;

// A saved game's worth of bytes, written over and over until the process is killed; a byte on
// the pipe says that the saving has begun.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int begun) {
    PosixDisk disk{folder};
    const std::string game(450, '1');
    disk.Write("DARVOLT.GMB", game);
    [[maybe_unused]] const ssize_t told = ::write(begun, "x", 1);
    for (;;) disk.Write("DARVOLT.GMB", game);
}

TEST(InterruptedSave, TheNextSaveLeavesNoTemporaryBehind) {
    ScratchDirectory dir;
    int leftBehind = 0;
    for (int kill = 0; kill < 40; ++kill) {
        int begun[2];
        ASSERT_EQ(::pipe(begun), 0);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) SaveForever(dir.path(), begun[1]);
        char byte = 0;
        ASSERT_EQ(::read(begun[0], &byte, 1), 1);
        ::close(begun[0]);
        ::close(begun[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 250 * (kill % 8)));
        ASSERT_EQ(::kill(saver, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        leftBehind += dir.Entries().size() > 1 ? 1 : 0;
    }
    // The loop is no test unless kills land between a temporary's making and its rename.
    EXPECT_GT(leftBehind, 0);
    // Names that only look like a temporary of ours stay.
    const Names others = {"DARVOLT.GMB.PIdMl", "DARVOLT.GMB.PI-Ml1", "DARVOLT.GMB.PIdMl1.x",
                          "NOTES.TXT.PIdMl1"};
    for (const std::string& name : others) dir.WriteFile(name, "keep");
    dir.WriteFile("darvolt.prf.Ab12Cd", " 1  4");

    PosixDisk disk{dir.path()};
    ASSERT_EQ(disk.Write("DARVOLT.GMC", "the next save"), DiskError::None);
    Names expected = others;
    expected.push_back("DARVOLT.GMB");
    expected.push_back("DARVOLT.GMC");
    std::ranges::sort(expected);
    EXPECT_EQ(dir.Entries(), expected);
}

}  // namespace
}  // namespace darv
