#pragma once

#include <filesystem>

#include "platform/disk.h"
#include "platform/host/posix_disk.h"
#include "platform/printer.h"

namespace darv {

// The diskette folder inside the page, kept in the browser's storage: every
// write that worked is stored before it counts, so a reload keeps it.
class WebDisk : public Disk {
public:
    explicit WebDisk(const std::filesystem::path& folder) : files_(folder) {}

    DiskResult<std::vector<std::string>> List(std::string_view pattern) override {
        return files_.List(pattern);
    }
    DiskResult<std::string> Read(std::string_view name, std::size_t maxBytes) override {
        return files_.Read(name, maxBytes);
    }
    // NotReady when the browser's storage refused the file; where the browser keeps no
    // storage for the page at all, the file lasts as long as the page.
    DiskError Write(std::string_view name, std::string_view contents) override;
    DiskError Append(std::string_view name, std::string_view contents) override;

private:
    DiskError Stored(DiskError written);

    PosixDisk files_;
};

// The printer log appended to a file of the diskette folder, stored like
// every other write; the page offers it for download.
class WebPrinter : public Printer {
public:
    explicit WebPrinter(std::filesystem::path file) : file_(std::move(file)) {}

    PrinterStatus Write(std::string_view bytes) override;

private:
    std::filesystem::path file_;
};

}  // namespace darv
