/*
 * Checks how ExecPrograms finds a program file and replaces the running process with it. The first
 * test stays in one process, since each of its starts fails; the second forks, because a start
 * that works does not return. What the replaced child did is then read from files it left in a
 * scratch directory.
 */
#include "platform/host/exec_programs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "platform/adapter/handoff_block.h"
#include "scratch_directory.h"

namespace darv {
namespace {

using testing::ScratchDirectory;

// An address that was not written reads as 0, because the map's operator[] creates it on first
// use.
class MapMemory : public Memory {
public:
    std::uint8_t Peek(std::uint32_t address) override { return bytes[address]; }
    void Poke(std::uint32_t address, std::uint8_t value) override { bytes[address] = value; }
    std::map<std::uint32_t, std::uint8_t> bytes;
};

TEST(ExecPrograms, LooksOnlyInItsFolderForALowerCaseExecutable) {
    ScratchDirectory dir;
    MapMemory memory;
    bool replaced = false;
    std::vector<std::string> reports;
    const PortSettings settings;
    ExecPrograms programs{memory, settings, [&] { replaced = true; }, dir.path(),
                          [&](std::string_view reason) { reports.emplace_back(reason); }};
    EXPECT_EQ(programs.ExecutableFor("DARV1"), dir.path() / "darv1");
    const std::string folder = dir.path().string();

    // Each failure names the file and the reason, once however often it is retried.
    EXPECT_EQ(programs.Start("DARV1"), StartError::NotFound);
    EXPECT_EQ(programs.Start("DARV1"), StartError::NotFound);
    // Gives the file no execute permission, which has to be told apart from a file that is
    // missing.
    dir.WriteFile("darv2", "#!/bin/sh\n");  // present but not executable
    EXPECT_EQ(programs.Start("DARV2"), StartError::NotFound);
    // A directory normally carries execute bits, so permission alone would not rule it out.
    std::filesystem::create_directory(dir.path() / "darv3");
    EXPECT_EQ(programs.Start("DARV3"), StartError::NotFound);
    // Reported again, because the failures of DARV2 and DARV3 came in between; only a repeat of
    // the latest failure stays silent.
    EXPECT_EQ(programs.Start("DARV1"), StartError::NotFound);
    // A name with a path in it is refused before any lookup, so the report shows it as given, not
    // in lower case.
    EXPECT_EQ(programs.Start("../DARV1"), StartError::NotFound);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "cannot start " + folder + "/darv1: No such file or directory",
                           "cannot start " + folder + "/darv2: Permission denied",
                           "cannot start " + folder + "/darv3: Is a directory",
                           "cannot start " + folder + "/darv1: No such file or directory",
                           "cannot start ../DARV1: not a program of the installation",
                       }));
}

TEST(ExecPrograms, ReplacesTheProcessAndHandsOverTheThreeBytes) {
    ScratchDirectory dir;
    const std::filesystem::path report = dir.path() / "report";
    // The stand-alone script writes its own name, the hand-off variable and its number of
    // arguments.
    dir.WriteFile("darv1", "#!/bin/sh\necho \"$(basename \"$0\") $DARVOLT_HANDOFF $#\" > '" +
                               report.string() + "'\n");
    std::filesystem::permissions(dir.path() / "darv1", std::filesystem::perms::owner_all);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must never return into the test runner, or the remaining tests would run twice.
    if (child == 0) {
        ::setenv(kHandoffVariable, "9,9,9", 1);  // the new value replaces an inherited one
        MapMemory memory;
        memory.Poke(address::kHandoffBlock, 0);
        memory.Poke(address::kHandoffBlock + 1, 43);
        memory.Poke(address::kHandoffBlock + 2, 1);
        const PortSettings settings;
        // The child's memory is lost when the process is replaced, so the callback leaves a file
        // as proof that it ran.
        ExecPrograms programs{memory, settings, [&] { dir.WriteFile("closed", "window"); },
                              dir.path()};
        programs.Start("DARV1");
        ::_exit(99);  // only reached when the start failed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // The script's own status; 99 would mean that Start had returned.
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Bytes 0,43,1 arrive in place of the inherited 9,9,9, and the last 0 says that no arguments
    // were passed.
    EXPECT_EQ(dir.ReadFile("report"), "darv1 0,43,1 0\n");
    EXPECT_EQ(dir.ReadFile("closed"), "window");
}

}  // namespace
}  // namespace darv
