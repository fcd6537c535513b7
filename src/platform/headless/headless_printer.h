#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/printer.h"

namespace darv {

// Keeps every byte the printer accepted, and copies it to a file when one
// is given. The driver chooses what the printer reports; while that is a
// failure, nothing reaches the paper.
class HeadlessPrinter final : public Printer {
public:
    // The file, when given, is emptied first.
    explicit HeadlessPrinter(const std::optional<std::filesystem::path>& file);

    PrinterStatus Write(std::string_view bytes) override;

    void SetStatus(PrinterStatus status) { status_ = status; }
    // False when a file was given and could not be opened for writing.
    bool FileOpen() const { return !fileGiven_ || file_.is_open(); }
    const std::string& Bytes() const { return bytes_; }

private:
    PrinterStatus status_ = PrinterStatus::Ok;
    std::string bytes_;
    bool fileGiven_ = false;
    std::ofstream file_;
};

}  // namespace darv
