// Every step of a file write failing in turn, on a disk that holds an older
// file and on one that does not: the older file stays whole or the new one
// is complete, never a mix, and nothing is left beside it. Games added to
// the record keep the games recorded before when a write fails.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "failing_file_calls.h"
#include "platform/host/posix_disk.h"
#include "scratch_directory.h"

namespace darv {
namespace {

using testing::ScratchDirectory;
using Step = FailingFileCalls::Step;
using Failure = FailingFileCalls::Failure;

// Longer than one write chunk, so that a file takes several write calls.
const std::string kNewGame = std::string(200, '7') + "\r\n";
const std::string kOldGame = "the game saved before\r\n";

struct FaultCase {
    const char* name;
    Failure failure;
    DiskError reported;
};

class DiskWriteFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(DiskWriteFaults, KeepTheOlderFileWholeAndLeaveNothingBeside) {
    const FaultCase& fault = GetParam();
    for (const bool older : {true, false}) {
        SCOPED_TRACE(older ? "over an older file" : "as a new file");
        ScratchDirectory dir;
        if (older) dir.WriteFile("DARVOLT.GMA", kOldGame);
        FailingFileCalls calls;
        calls.Fail(fault.failure);
        PosixDisk disk{dir.path(), calls};

        EXPECT_EQ(disk.Write("DARVOLT.GMA", kNewGame), fault.reported);
        if (fault.reported == DiskError::None) {
            EXPECT_EQ(dir.ReadFile("DARVOLT.GMA"), kNewGame);
            EXPECT_EQ(dir.Entries(), std::vector<std::string>{"DARVOLT.GMA"});
        } else if (older) {
            EXPECT_EQ(dir.ReadFile("DARVOLT.GMA"), kOldGame);
            EXPECT_EQ(dir.Entries(), std::vector<std::string>{"DARVOLT.GMA"});
        } else {
            EXPECT_TRUE(dir.Entries().empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, DiskWriteFaults,
    ::testing::Values(
        FaultCase{"NoFailureInSmallWrites", {}, DiskError::None},
        FaultCase{"DiskWithJustEnoughRoom", DiskFullAfter(202), DiskError::None},
        FaultCase{"OpenWriteProtected", FailAt(Step::MakeTemporary, EROFS),
                  DiskError::WriteProtected},
        FaultCase{"OpenDirectoryFull", FailAt(Step::MakeTemporary, ENOSPC), DiskError::DiskFull},
        FaultCase{"ModeNotSet", FailAt(Step::ChangeMode, EPERM), DiskError::WriteProtected},
        FaultCase{"FirstWrite", FailAt(Step::Write, EIO, 1), DiskError::MediaError},
        FaultCase{"SecondWrite", FailAt(Step::Write, EIO, 2), DiskError::MediaError},
        FaultCase{"LastWrite", FailAt(Step::Write, ENOSPC, 4), DiskError::DiskFull},
        FaultCase{"WriteInterruptedThenDone", FailAt(Step::Write, EINTR, 2), DiskError::None},
        FaultCase{"DiskFullPartWay", DiskFullAfter(100), DiskError::DiskFull},
        FaultCase{"DiskFullAtOnce", DiskFullAfter(0), DiskError::DiskFull},
        FaultCase{"DiskFullOneByteShort", DiskFullAfter(201), DiskError::DiskFull},
        FaultCase{"Flush", FailAt(Step::Sync, EIO), DiskError::MediaError},
        FaultCase{"FlushFindsDiskFull", FailAt(Step::Sync, ENOSPC), DiskError::DiskFull},
        FaultCase{"Close", FailAt(Step::Close, EIO), DiskError::MediaError},
        FaultCase{"Rename", FailAt(Step::Rename, EIO), DiskError::MediaError},
        FaultCase{"RenameOnReadOnlyDisk", FailAt(Step::Rename, EROFS), DiskError::WriteProtected},
        FaultCase{"DriveGone", FailAt(Step::Write, ENXIO, 1), DiskError::NotReady}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return param.param.name; });

// The game record is added to, not replaced: a failed addition is cut off
// again, so that the games recorded before stay as they were.
class DiskAppendFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(DiskAppendFaults, KeepTheGamesRecordedBefore) {
    const FaultCase& fault = GetParam();
    ScratchDirectory dir;
    dir.WriteFile("DARVOLT.PGN", kOldGame);
    FailingFileCalls calls;
    calls.Fail(fault.failure);
    PosixDisk disk{dir.path(), calls};

    EXPECT_EQ(disk.Append("DARVOLT.PGN", kNewGame), fault.reported);
    EXPECT_EQ(dir.ReadFile("DARVOLT.PGN"),
              fault.reported == DiskError::None ? kOldGame + kNewGame : kOldGame);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"DARVOLT.PGN"});
}

INSTANTIATE_TEST_SUITE_P(
    EachWrite, DiskAppendFaults,
    ::testing::Values(FaultCase{"NoFailureInSmallWrites", {}, DiskError::None},
                      FaultCase{"FirstWrite", FailAt(Step::Write, EIO, 1), DiskError::MediaError},
                      FaultCase{"LastWrite", FailAt(Step::Write, ENOSPC, 4), DiskError::DiskFull},
                      FaultCase{"DiskFullPartWay", DiskFullAfter(100), DiskError::DiskFull},
                      FaultCase{"DriveGone", FailAt(Step::Write, ENXIO, 2), DiskError::NotReady}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return param.param.name; });

}  // namespace
}  // namespace darv
