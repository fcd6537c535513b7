#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/host/file_printer.h"
#include "platform/printer.h"

namespace darv {

// Keeps every byte the printer accepted, and sends it on to a file, a pipe
// or a device when one is given, as the window's printer does. The driver
// chooses what the printer reports; while that is a failure, nothing
// reaches the paper.
class HeadlessPrinter final : public Printer {
public:
    // A regular file is emptied first; a pipe or a device is left as it is.
    explicit HeadlessPrinter(const std::optional<std::filesystem::path>& file);

    PrinterStatus Write(std::string_view bytes) override;

    void SetStatus(PrinterStatus status) { status_ = status; }
    // False when a file was given and could not be made or emptied.
    bool FileOpen() const { return fileOpen_; }
    const std::string& Bytes() const { return bytes_; }

private:
    PrinterStatus status_ = PrinterStatus::Ok;
    std::string bytes_;
    bool fileOpen_ = true;
    std::optional<FilePrinter> file_;
};

}  // namespace darv
