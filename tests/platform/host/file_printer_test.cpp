#include "platform/host/file_printer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>

#include "scratch_directory.h"

namespace darv {
namespace {

using testing::ScratchDirectory;

TEST(PrinterStatusFromErrno, MapsHostErrorsToPrinterConditions) {
    const std::pair<int, PrinterStatus> cases[] = {
        {0, PrinterStatus::Ok},
        {ETIMEDOUT, PrinterStatus::TimeOut},
        {EAGAIN, PrinterStatus::TimeOut},
        {EBUSY, PrinterStatus::TimeOut},
        {EIO, PrinterStatus::DeviceFault},
        {ENODEV, PrinterStatus::DeviceFault},
        {ENXIO, PrinterStatus::DeviceFault},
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
    EXPECT_EQ(printer.Write(std::string{"\f\0", 2}), PrinterStatus::Ok);
    EXPECT_EQ(dir.ReadFile("DARVOLT.LOG"), std::string("earlier\r\n\r\n  `p' FROM\f\0", 23));
}

TEST(FilePrinter, ReportsAFullDeviceAsOutOfPaperAndAMissingFolderAsOther) {
    EXPECT_EQ(FilePrinter{"/dev/full"}.Write("x"), PrinterStatus::OutOfPaper);
    ScratchDirectory dir;
    EXPECT_EQ(FilePrinter{dir.path() / "gone" / "LOG"}.Write("x"), PrinterStatus::Other);
}

TEST(FilePrinter, TargetComesFromTheEnvironment) {
    ::setenv("DARVOLT_PRINTER", "/dev/usb/lp0", 1);
    EXPECT_EQ(PrinterTargetFromEnvironment(), "/dev/usb/lp0");
    ::setenv("DARVOLT_PRINTER", "", 1);
    EXPECT_EQ(PrinterTargetFromEnvironment(), "DARVOLT.LOG");
    ::unsetenv("DARVOLT_PRINTER");
    EXPECT_EQ(PrinterTargetFromEnvironment(), "DARVOLT.LOG");
}

}  // namespace
}  // namespace darv
