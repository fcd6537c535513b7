#include "platform/headless/headless_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace darv {
namespace {

// Empties a regular file, making it when it is missing. A pipe or a device
// is not opened here: a pipe without a reader would fail, or wait.
bool EmptyUnlessPipeOrDevice(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return true;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return fd >= 0 && ::close(fd) == 0;
}

}  // namespace

HeadlessPrinter::HeadlessPrinter(const std::optional<std::filesystem::path>& file) {
    if (!file) return;
    fileOpen_ = EmptyUnlessPipeOrDevice(*file);
    file_.emplace(*file);
}

PrinterStatus HeadlessPrinter::Write(std::string_view bytes) {
    if (status_ != PrinterStatus::Ok) return status_;
    if (file_) {
        if (const PrinterStatus sent = file_->Write(bytes); sent != PrinterStatus::Ok) return sent;
    }
    bytes_.append(bytes);
    return PrinterStatus::Ok;
}

}  // namespace darv
