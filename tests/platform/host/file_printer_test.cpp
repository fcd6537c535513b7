/*
 * Checks FilePrinter on named pipes, ordinary files and a full device: which PrinterStatus a write
 * gives, which bytes arrive and what is reported. The pipe tests also measure elapsed and
 * processor time, to tell a wait that sleeps from one that spins. Several tests let a write fail,
 * remove the cause and write again through the same printer, since a failure must neither stick
 * nor leave half an entry behind.
 */
#include "platform/host/file_printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "platform/host/file_descriptor.h"
#include "scratch_directory.h"

namespace darv {
namespace {

using namespace std::chrono_literals;
using testing::FileSizeLimit;
using testing::ScratchDirectory;

// About the size of a log entry, below the pipe's atomic write size.
const std::string kEntry(300, 'x');

// User and system time of the whole process, so a busy loop shows up whether it spins in its own
// code or in system calls.
double CpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The printer's answer, how long it took and how much processor time it used.
struct Timed {
    PrinterStatus status;
    double seconds;
    double cpuSeconds;
};
Timed TimedWrite(FilePrinter& printer, std::string_view bytes) {
    // A steady clock, so that a change of the system time cannot distort the measurement.
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    const PrinterStatus status = printer.Write(bytes);
    return {status, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            CpuSeconds() - cpuStart};
}

// Everything waiting in a pipe, read without blocking.
std::string Drain(int fd) {
    // Needs a non-blocking descriptor: the loop ends when read gives 0 or an error, which on an
    // empty pipe that still has a writer would otherwise block.
    std::string bytes;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, std::size_t(got));
    return bytes;
}

class NamedPipePrinter : public ::testing::Test {
protected:
    // Runs after the members are initialised, so the printer is built before its pipe exists and
    // must not need it until the first write.
    NamedPipePrinter() { EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0); }

    FileDescriptor OpenReader() const {
        // With O_NONBLOCK, opening for reading succeeds at once; without it the call would block
        // until a writer came.
        return FileDescriptor{::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    }

    static constexpr auto kTimeOut = 300ms;
    // Order matters here: the path is made from dir, and the printer's callback fills reports, so
    // both come before their users and are destroyed after them.
    ScratchDirectory dir;
    const std::filesystem::path fifo = dir.path() / "F";
    std::vector<std::string> reports;
    FilePrinter printer{fifo, [this](std::string_view line) { reports.emplace_back(line); },
                        kTimeOut};
};

TEST_F(NamedPipePrinter, WithoutAReaderItTimesOutWithinItsTimeOutWithoutSpinning) {
    const Timed write = TimedWrite(printer, kEntry);
    EXPECT_EQ(write.status, PrinterStatus::TimeOut);
    // The lower bound shows that the printer waits out its 300 ms, and the upper one leaves half a
    // second for a slow machine.
    EXPECT_GE(write.seconds, 0.3);
    EXPECT_LT(write.seconds, 0.8);
    EXPECT_LT(write.cpuSeconds, 0.1) << "the wait sleeps";
    EXPECT_EQ(reports, std::vector<std::string>{"printer " + fifo.string() +
                                                ": no program read the pipe within 300 ms"});
}

TEST_F(NamedPipePrinter, AReaderGetsTheBytes) {
    // Kept in a variable for the whole test, because a pipe without any reader refuses data.
    const FileDescriptor reader = OpenReader();
    ASSERT_TRUE(reader.IsOpen());
    EXPECT_EQ(printer.Write(kEntry), PrinterStatus::Ok);
    EXPECT_EQ(printer.Write("\f\r\n"), PrinterStatus::Ok);
    EXPECT_EQ(Drain(reader.get()), kEntry + "\f\r\n");
    EXPECT_TRUE(reports.empty());
}

TEST_F(NamedPipePrinter, AReaderThatStoppedReadingTimesOutAndGetsNoneOfTheEntry) {
    const FileDescriptor reader = OpenReader();
    // Opened after the reader, since a non-blocking open for writing fails when nobody has the
    // pipe open for reading.
    const FileDescriptor filler{::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)};
    ASSERT_TRUE(reader.IsOpen() && filler.IsOpen());
    std::size_t filled = 0;
    // Fills the pipe with whole entries until one is refused, so the printer's entry of the same
    // size finds no room either.
    for (ssize_t put = 0; (put = ::write(filler.get(), kEntry.data(), kEntry.size())) > 0;) {
        filled += std::size_t(put);
    }
    // Checked before any other call can change errno; EAGAIN shows that the loop stopped for lack
    // of room.
    ASSERT_EQ(errno, EAGAIN) << "the pipe is full";

    const Timed write = TimedWrite(printer, kEntry);
    EXPECT_EQ(write.status, PrinterStatus::TimeOut);
    EXPECT_GE(write.seconds, 0.3);
    EXPECT_LT(write.seconds, 0.8);
    EXPECT_LT(write.cpuSeconds, 0.1) << "the wait is in poll";
    EXPECT_EQ(reports,
              std::vector<std::string>{"printer " + fifo.string() + ": not ready within 300 ms"});
    // Exactly the filler's bytes come out, so not even a part of the timed-out entry went in.
    EXPECT_EQ(Drain(reader.get()).size(), filled);

    // Read again, the pipe takes the entry at once.
    EXPECT_EQ(printer.Write(kEntry), PrinterStatus::Ok);
    EXPECT_EQ(Drain(reader.get()), kEntry);
}

TEST(PrinterStatusFromErrno, MapsHostErrorsToPrinterConditions) {
    // Covers each condition with the errors that lead to it, and ends with two that have no
    // printer equivalent and become Other.
    const std::pair<int, PrinterStatus> cases[] = {
        {0, PrinterStatus::Ok},
        {ETIMEDOUT, PrinterStatus::TimeOut},
        {EAGAIN, PrinterStatus::TimeOut},
        {EBUSY, PrinterStatus::TimeOut},
        {EIO, PrinterStatus::DeviceFault},
        {ENODEV, PrinterStatus::DeviceFault},
        {ENXIO, PrinterStatus::DeviceFault},
        {EPIPE, PrinterStatus::DeviceFault},
        {ENOSPC, PrinterStatus::OutOfPaper},
        {ENOENT, PrinterStatus::Other},
        {EACCES, PrinterStatus::Other},
    };
    for (const auto& [error, expected] : cases)
        EXPECT_EQ(PrinterStatusFromErrno(error), expected) << error;
}

TEST(FilePrinter, AppendsEveryWriteAsItIs) {
    ScratchDirectory dir;
    dir.WriteFile("DARVOLT.LOG", "earlier\r\n");
    FilePrinter printer{dir.path() / "DARVOLT.LOG"};
    EXPECT_EQ(printer.Write("\r\n  `p' FROM"), PrinterStatus::Ok);
    // The length is given because the second byte is a NUL, where a plain C string would end.
    EXPECT_EQ(printer.Write(std::string{"\f\0", 2}), PrinterStatus::Ok);
    // 9 bytes from before, 12 from the first write and 2 from the second make 23, the NUL
    // included.
    EXPECT_EQ(dir.ReadFile("DARVOLT.LOG"), std::string("earlier\r\n\r\n  `p' FROM\f\0", 23));
}

TEST(FilePrinter, ReportsAFullDeviceAsOutOfPaperAndAMissingFolderAsOther) {
    // Linux fails every write to this device with ENOSPC, so no disk has to be filled.
    EXPECT_EQ(FilePrinter{"/dev/full"}.Write("x"), PrinterStatus::OutOfPaper);
    ScratchDirectory dir;
    EXPECT_EQ(FilePrinter{dir.path() / "gone" / "LOG"}.Write("x"), PrinterStatus::Other);
}

TEST(FilePrinter, AFailedWriteLeavesTheFileAsItWasSoARetryAddsTheEntryOnce) {
    ScratchDirectory dir;
    dir.WriteFile("DARVOLT.LOG", "earlier\r\n");
    FilePrinter printer{dir.path() / "DARVOLT.LOG"};
    {
        // The file holds 9 bytes and the entry needs 300, so under a limit of 100 at most 91 of
        // them fit and the write breaks off midway. The limit ends with this scope, before the
        // retry.
        const FileSizeLimit nearlyFull{100};
        EXPECT_NE(printer.Write(kEntry), PrinterStatus::Ok);
        EXPECT_EQ(dir.ReadFile("DARVOLT.LOG"), "earlier\r\n") << "the torn entry is taken back";
    }
    EXPECT_EQ(printer.Write(kEntry), PrinterStatus::Ok);
    EXPECT_EQ(dir.ReadFile("DARVOLT.LOG"), "earlier\r\n" + kEntry);
}

TEST(FilePrinter, EachFailureIsReportedOnceUntilAWriteWorks) {
    ScratchDirectory dir;
    const std::filesystem::path target = dir.path() / "gone" / "LOG";
    std::vector<std::string> reports;
    FilePrinter printer{target, [&](std::string_view line) { reports.emplace_back(line); }};
    const std::string reason =
        "printer " + target.string() + ": cannot open: No such file or directory";
    EXPECT_EQ(printer.Write("x"), PrinterStatus::Other);
    EXPECT_EQ(printer.Write("x"), PrinterStatus::Other) << "a retry";
    EXPECT_EQ(reports, std::vector<std::string>{reason});
    // Only the folder is made; the printer has to create the file itself.
    std::filesystem::create_directory(dir.path() / "gone");
    EXPECT_EQ(printer.Write("x"), PrinterStatus::Ok);
    // The next write must fail although the last one worked, so the printer has to open its target
    // anew; a descriptor kept open would still accept bytes for the deleted file.
    std::filesystem::remove_all(dir.path() / "gone");
    EXPECT_EQ(printer.Write("x"), PrinterStatus::Other);
    // The same reason twice: the retry added nothing, but the write that worked made the later
    // failure count as new.
    EXPECT_EQ(reports, (std::vector<std::string>{reason, reason})) << "after a write that worked";
}

}  // namespace
}  // namespace darv
