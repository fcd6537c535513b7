#include "platform/host/file_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "platform/host/file_descriptor.h"
#include "platform/host/sigpipe_held.h"
#include "platform/host/write_within.h"

namespace darv {
namespace {

using Clock = std::chrono::steady_clock;

// Without waiting: a device or pipe that is not ready makes a write fail
// with EAGAIN, and a named pipe without a reader makes the open fail with
// ENXIO, instead of stopping the program until it is.
constexpr int kOpenFlags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// How often a named pipe is looked at again for a reader while the time-out
// runs: the one wait for a reader that the kernel offers is a blocking open,
// which has no time-out.
constexpr std::chrono::milliseconds kReaderLookInterval{100};

bool IsNamedPipe(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

struct Opened {
    int fd = -1;
    int error = 0;          // errno of the failed open
    bool noReader = false;  // a named pipe that nobody read before the deadline
};

Opened OpenTarget(const std::filesystem::path& target, Clock::time_point deadline) {
    for (;;) {
        const int fd = ::open(target.c_str(), kOpenFlags, 0644);
        if (fd >= 0) return {fd, 0, false};
        const int error = errno;
        if (error == EINTR) continue;
        if (error != ENXIO || !IsNamedPipe(target)) return {-1, error, false};
        const Clock::duration left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) return {-1, ETIMEDOUT, true};
        std::this_thread::sleep_for(std::min<Clock::duration>(kReaderLookInterval, left));
    }
}

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

std::string DurationText(std::chrono::milliseconds duration) {
    const long long millis = duration.count();
    if (millis % 1000 == 0) return std::to_string(millis / 1000) + " s";
    return std::to_string(millis) + " ms";
}

}  // namespace

PrinterStatus PrinterStatusFromErrno(int error) {
    switch (error) {
        case 0:
            return PrinterStatus::Ok;
        case ETIMEDOUT:
        case EAGAIN:
        case EBUSY:
            return PrinterStatus::TimeOut;
        case EIO:
        case ENODEV:
        case ENXIO:
        case EPIPE:
            return PrinterStatus::DeviceFault;
        case ENOSPC:
            return PrinterStatus::OutOfPaper;
        default:
            return PrinterStatus::Other;
    }
}

FilePrinter::FilePrinter(std::filesystem::path target, PrinterReport report,
                         std::chrono::milliseconds timeOut)
    : target_(std::move(target)), report_(std::move(report)), timeOut_(timeOut) {}

PrinterStatus FilePrinter::Write(std::string_view bytes) {
    const Clock::time_point deadline = Clock::now() + timeOut_;
    const SigpipeHeld sigpipeHeld;
    const Opened opened = OpenTarget(target_, deadline);
    if (opened.noReader) {
        return Failed(ETIMEDOUT, "no program read the pipe within " + DurationText(timeOut_));
    }
    if (opened.fd < 0) return Failed(opened.error, "cannot open: " + ErrorText(opened.error));
    FileDescriptor fd{opened.fd};

    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        const int error = errno;
        return Failed(error, "cannot write: " + ErrorText(error));
    }
    const bool regularFile = S_ISREG(status.st_mode);
    int error = regularFile ? WriteAll(fd.get(), bytes) : WriteWithin(fd.get(), bytes, deadline);
    // A torn write on a file (a full disk) is taken back, so that the file
    // holds whole entries only.
    bool restored = true;
    if (error != 0 && regularFile) restored = ::ftruncate(fd.get(), status.st_size) == 0;
    const int closeError = fd.Close();
    if (error == 0 && closeError != 0) {
        error = closeError;
        if (regularFile) restored = ::truncate(target_.c_str(), status.st_size) == 0;
    }
    const std::string torn = restored ? "" : " (and a part of the bytes stays in the file)";
    if (error == ETIMEDOUT) return Failed(error, "not ready within " + DurationText(timeOut_));
    if (error != 0) return Failed(error, "cannot write: " + ErrorText(error) + torn);
    lastReported_.clear();
    return PrinterStatus::Ok;
}

PrinterStatus FilePrinter::Failed(int error, const std::string& what) {
    std::string reason = "printer " + target_.string() + ": " + what;
    if (report_ && reason != lastReported_) report_(reason);
    lastReported_ = std::move(reason);
    return PrinterStatusFromErrno(error);
}

}  // namespace darv
