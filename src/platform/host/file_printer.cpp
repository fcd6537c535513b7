#include "platform/host/file_printer.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>

#include "platform/host/file_descriptor.h"

namespace darv {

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
            return PrinterStatus::DeviceFault;
        case ENOSPC:
            return PrinterStatus::OutOfPaper;
        default:
            return PrinterStatus::Other;
    }
}

std::filesystem::path PrinterTargetFromEnvironment() {
    const char* target = std::getenv("DARVOLT_PRINTER");
    return target != nullptr && *target != '\0' ? target : "DARVOLT.LOG";
}

FilePrinter::FilePrinter(std::filesystem::path target) : target_(std::move(target)) {}

PrinterStatus FilePrinter::Write(std::string_view bytes) {
    FileDescriptor fd{::open(target_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644)};
    if (!fd.IsOpen()) return PrinterStatusFromErrno(errno);
    const int error = WriteAll(fd.get(), bytes);
    const int closeError = fd.Close();
    return PrinterStatusFromErrno(error != 0 ? error : closeError);
}

}  // namespace darv
