#pragma once

#include <filesystem>

#include "platform/printer.h"

namespace darv {

// How a failed printer write's errno reads as a printer condition. The Linux
// printer drivers report an off-line or failed printer as EIO and an empty
// paper tray as ENOSPC.
PrinterStatus PrinterStatusFromErrno(int error);

// The printer target: DARVOLT_PRINTER when set (a file, or a device such as
// /dev/usb/lp0), else "DARVOLT.LOG" in the current directory.
std::filesystem::path PrinterTargetFromEnvironment();

// A Printer that appends to a file or device. The target is opened and closed
// on every write, so nothing stays open between moves.
class FilePrinter : public Printer {
public:
    explicit FilePrinter(std::filesystem::path target = PrinterTargetFromEnvironment());

    PrinterStatus Write(std::string_view bytes) override;

private:
    std::filesystem::path target_;
};

}  // namespace darv
