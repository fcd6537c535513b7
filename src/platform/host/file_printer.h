#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/printer.h"

namespace darv {

// How a failed printer write's errno reads as a printer condition. The Linux
// printer drivers report an off-line or failed printer as EIO and an empty
// paper tray as ENOSPC.
PrinterStatus PrinterStatusFromErrno(int error);

// Where the reason for a printer failure goes: one line, which names the
// target and says what went wrong.
using PrinterReport = std::function<void(std::string_view reason)>;

// A Printer that appends to a file, a device or a named pipe. The target is
// opened and closed on every write, so nothing stays open between moves.
// It never blocks the game: a target that does not take the bytes within
// the time-out reports a printer time-out, whatever it is. A write that
// fails on a regular file leaves the file as it was before it, so the
// game's retry adds the bytes once. Each failure is reported once: again
// only after a write has worked or for another reason.
class FilePrinter : public Printer {
public:
    // The game waits meanwhile, window and keys included. Two seconds let a
    // printer that is still busy with the previous line catch up, and bring
    // the printer dialogue well before a desktop calls the window
    // unresponsive (after about five seconds).
    static constexpr std::chrono::milliseconds kTimeOut{2000};

    // The target is a file, or a device such as /dev/usb/lp0.
    explicit FilePrinter(std::filesystem::path target, PrinterReport report = {},
                         std::chrono::milliseconds timeOut = kTimeOut);

    PrinterStatus Write(std::string_view bytes) override;

private:
    PrinterStatus Failed(int error, const std::string& what);

    std::filesystem::path target_;
    PrinterReport report_;
    std::chrono::milliseconds timeOut_;
    std::string lastReported_;
};

}  // namespace darv
