/*
 * Runs PosixDisk against a real directory on the host, and with it the errno translation and the
 * name matching. Each disk test makes a ScratchDirectory first, points a PosixDisk at it, and
 * mostly checks the outcome from both sides: through the disk's own calls and by looking into the
 * directory directly. List and Read answer with either a result or a DiskError, Write and Append
 * with a DiskError alone. Two tests lower the file size limit of the whole process, and put it
 * back before they look at the outcome.
 */
#include "platform/host/posix_disk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "scratch_directory.h"

namespace darv {
namespace {

using testing::ScratchDirectory;
using Names = std::vector<std::string>;

TEST(DiskErrorFromErrno, MapsHostErrorsToDisketteErrors) {
    // Several host codes fold into one diskette error: a read-only file system, a missing
    // permission and a forbidden operation are all WriteProtected. EFBIG, which a write past the
    // file size limit gets, comes out as Other and not as DiskFull.
    const std::pair<int, DiskError> cases[] = {
        {0, DiskError::None},
        {ENOENT, DiskError::FileNotFound},
        {EROFS, DiskError::WriteProtected},
        {EACCES, DiskError::WriteProtected},
        {EPERM, DiskError::WriteProtected},
        {ENODEV, DiskError::NotReady},
        {ENXIO, DiskError::NotReady},
        {ENOMEDIUM, DiskError::NotReady},
        {EBUSY, DiskError::NotReady},
        {EIO, DiskError::MediaError},
        {ENOSPC, DiskError::DiskFull},
        {EDQUOT, DiskError::DiskFull},
        {EFBIG, DiskError::Other},
        {EISDIR, DiskError::Other},
        {EINVAL, DiskError::Other},
    };
    for (const auto& [error, expected] : cases)
        EXPECT_EQ(DiskErrorFromErrno(error), expected) << error;
}

TEST(MatchesPattern, QuestionMarkIsOneCharacterAndCaseIsIgnored) {
    EXPECT_TRUE(MatchesPattern("DARVOLT.GMA", "DARVOLT.GM?"));
    EXPECT_TRUE(MatchesPattern("darvolt.gm7", "DARVOLT.GM?"));
    // A question mark needs exactly one character: this name is one short, the next one too long.
    EXPECT_FALSE(MatchesPattern("DARVOLT.GM", "DARVOLT.GM?"));
    EXPECT_FALSE(MatchesPattern("DARVOLT.GMAB", "DARVOLT.GM?"));
    EXPECT_FALSE(MatchesPattern("DARVOLT.PRF", "DARVOLT.GM?"));
    EXPECT_TRUE(MatchesPattern("DARVOLT.PRF", "DARVOLT.*"));
    // A star may stand for nothing at all, but the dot before it must be there.
    EXPECT_TRUE(MatchesPattern("DARVOLT.", "DARVOLT.*"));
    // The pattern has to fit from the first character on; a match further inside the name doesn't
    // count.
    EXPECT_FALSE(MatchesPattern("XDARVOLT.PRF", "DARVOLT.*"));
}

TEST(PosixDisk, ListsMatchingFilesSorted) {
    ScratchDirectory dir;
    // Of these seven names DARVOLT.GM is one character short, DARVOLT.GMXY one too long and
    // DARVOLT.PRF different, and the two spellings of GMC become one, which leaves three.
    for (const char* name : {"DARVOLT.GMC", "DARVOLT.GMA", "darvolt.gmb", "DARVOLT.GM",
                             "DARVOLT.PRF", "DARVOLT.GMXY", "darvolt.gmc"}) {
        dir.WriteFile(name, "x");
    }
    // The name fits the pattern, so only its being a directory keeps it out of the list.
    std::filesystem::create_directory(dir.path() / "DARVOLT.GMD");  // not a file

    PosixDisk disk{dir.path()};
    const auto listed = disk.List("DARVOLT.GM?");
    // Asserted, not expected, because std::get on the wrong alternative below would throw.
    ASSERT_TRUE(std::holds_alternative<Names>(listed));
    // In capitals and in the order of their letters, whatever case the host keeps;
    // a name held in two cases is listed once.
    EXPECT_EQ(std::get<Names>(listed), (Names{"DARVOLT.GMA", "DARVOLT.GMB", "DARVOLT.GMC"}));
    // No match is an error, not an empty list, and a missing directory gives the same error.
    EXPECT_EQ(std::get<DiskError>(disk.List("DARVOLT.X??")), DiskError::FileNotFound);
    EXPECT_EQ(std::get<DiskError>(PosixDisk{dir.path() / "gone"}.List("*")),
              DiskError::FileNotFound);
}

TEST(PosixDisk, ReadsAndWritesWholeFilesWhateverTheLetterCase) {
    ScratchDirectory dir;
    PosixDisk disk{dir.path()};
    EXPECT_EQ(std::get<DiskError>(disk.Read("DARVOLT.PRF", 64)), DiskError::FileNotFound);

    // The length is given because a zero byte is inside, where a plain literal would end: 7
    // characters, CR, LF, the zero and 0x1A make 11. All must come back, so neither line ends nor
    // 0x1A may be treated specially.
    const std::string contents{" 1  45 \r\n\0\x1A", 11};
    EXPECT_EQ(disk.Write("DARVOLT.PRF", contents), DiskError::None);
    EXPECT_EQ(dir.ReadFile("DARVOLT.PRF"), contents);
    EXPECT_EQ(std::get<std::string>(disk.Read("darvolt.prf", 64)), contents);

    // A file that exists in another case is replaced, not joined by a twin.
    EXPECT_EQ(disk.Write("Darvolt.Prf", " 0  43 \r\n"), DiskError::None);
    // The file keeps the capitals it was created with, though the second write spelled the name
    // otherwise.
    EXPECT_EQ(dir.Entries(), Names{"DARVOLT.PRF"});
    EXPECT_EQ(dir.ReadFile("DARVOLT.PRF"), " 0  43 \r\n");

    // An empty file is a file like others: reading it gives an empty string and no error.
    EXPECT_EQ(disk.Write("DARVOLT.GMA", ""), DiskError::None);
    EXPECT_EQ(std::get<std::string>(disk.Read("DARVOLT.GMA", 64)), "");
}

// A pipe that a program reads takes no game record either: only a regular file keeps it.
TEST(PosixDisk, AppendsOnlyToARegularFileAndReadsNoMoreThanAsked) {
    ScratchDirectory dir;
    PosixDisk disk{dir.path()};
    const std::filesystem::path pipe = dir.path() / "DARVOLT.PGN";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // With no reader yet, a blocking open for writing would hang here, and a non-blocking one
    // fails with ENXIO, which the table above turns into NotReady. NotAFile is wanted all the
    // same.
    EXPECT_EQ(disk.Append("DARVOLT.PGN", "[Event \"x\"]\n"), DiskError::NotAFile);
    // O_NONBLOCK lets this open return without a writer. Now that a reader exists, opening the
    // pipe for writing could succeed, so the refusal has to come from the kind of file.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(disk.Append("DARVOLT.PGN", "[Event \"x\"]\n"), DiskError::NotAFile);
    char byte = 0;
    // An empty pipe gives 0 when nobody holds it for writing and -1 when somebody does; 1 would
    // mean that a byte got in.
    EXPECT_LE(::read(reader, &byte, 1), 0) << "nothing went into the pipe";
    ::close(reader);
    EXPECT_EQ(std::get<DiskError>(disk.Read("DARVOLT.PGN", 64)), DiskError::NotAFile);

    dir.WriteFile("DARVOLT.GMA", std::string(65, '1'));
    // The size asked for is inclusive: 65 bytes fit a limit of 65, while a limit of 64 gives an
    // error and not the first 64 bytes.
    EXPECT_EQ(std::get<std::string>(disk.Read("DARVOLT.GMA", 65)), std::string(65, '1'));
    EXPECT_EQ(std::get<DiskError>(disk.Read("DARVOLT.GMA", 64)), DiskError::Other);
}

TEST(PosixDisk, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryBehind) {
    ScratchDirectory dir;
    dir.WriteFile("DARVOLT.GMA", "the saved game");
    PosixDisk disk{dir.path()};

    // Files may grow to 8 bytes only: the write of the new contents fails.
    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
    // Crossing the limit raises SIGXFSZ, whose default action ends the process, so it must be
    // ignored before the limit drops.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = original;
    // Only the soft limit goes down. A lowered hard limit could not be raised again without
    // privileges, and the restore below would fail.
    small.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is only stored here, because the limit binds everything this process writes until
    // it is put back.
    const DiskError error = disk.Write("DARVOLT.GMA", std::string(100, '7'));
    ::setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_NE(error, DiskError::None);
    EXPECT_EQ(dir.ReadFile("DARVOLT.GMA"), "the saved game");
    // A temporary file would show up here under whatever name it was given.
    EXPECT_EQ(dir.Entries(), Names{"DARVOLT.GMA"});
}

TEST(PosixDisk, FailedRenameLeavesNoTemporaryBehind) {
    ScratchDirectory dir;
    std::filesystem::create_directory(dir.path() / "DARVOLT.GMA");  // in the way of the file
    PosixDisk disk{dir.path()};
    // POSIX doesn't let a file be renamed over a directory and reports EISDIR, which the table
    // above turns into Other.
    EXPECT_EQ(disk.Write("DARVOLT.GMA", "the new game"), DiskError::Other);
    EXPECT_EQ(dir.Entries(), Names{"DARVOLT.GMA"});
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "DARVOLT.GMA"));
}

TEST(PosixDisk, AppendAddsWholeContentsOrNothing) {
    ScratchDirectory dir;
    PosixDisk disk{dir.path()};
    EXPECT_EQ(disk.Append("DARVOLT.PGN", "first game\n"), DiskError::None);
    EXPECT_EQ(disk.Append("darvolt.pgn", "second game\n"), DiskError::None);
    EXPECT_EQ(dir.Entries(), Names{"DARVOLT.PGN"});
    EXPECT_EQ(dir.ReadFile("DARVOLT.PGN"), "first game\nsecond game\n");

    // Files may grow to 30 bytes only: the third game is cut off again, not left half written.
    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = original;
    // The file holds 11 + 12 = 23 bytes, so 7 of the 100 new ones fit before the write stops.
    // Those 7 must be gone again afterwards.
    small.rlim_cur = 30;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const DiskError error = disk.Append("DARVOLT.PGN", std::string(100, '7'));
    ::setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_NE(error, DiskError::None);
    EXPECT_EQ(dir.ReadFile("DARVOLT.PGN"), "first game\nsecond game\n");
    // Append creates a missing file, as the first call above shows, but not a missing directory.
    EXPECT_EQ(PosixDisk{dir.path() / "gone"}.Append("DARVOLT.PGN", "x"), DiskError::FileNotFound);
}

TEST(PosixDisk, WriteIntoAMissingDirectoryReportsFileNotFound) {
    ScratchDirectory dir;
    EXPECT_EQ(PosixDisk{dir.path() / "gone"}.Write("DARVOLT.GMA", "x"), DiskError::FileNotFound);
}

}  // namespace
}  // namespace darv
