/*
 * Small programs that give the session tests something to run, with each result on a screen row of
 * its own. TinyProgram stops at a key wait between its stages, so a test can change a device
 * before the next stage and then read the row. It hands over to NextProgram through the three-byte
 * hand-off block and a start by name.
 */
#include "tiny_programs.h"

#include <string>

#include "platform/memory.h"

namespace darv::testing {

namespace {

// Built piece by piece: GCC 12 at -O3 takes "<" + std::to_string(code) for
// an overlapping copy (-Wrestrict).
std::string InAngles(const char* prefix, int code) {
    std::string shown = "<";
    shown += prefix;
    shown += std::to_string(code);
    shown += '>';
    return shown;
}

// Extended keys as "<0,scan>" and control characters as "<code>", so that
// the screen can show them.
std::string Shown(const std::string& key) {
    // Tested first, since such a key has two bytes; F10, bytes 0 and 68, becomes "<0,68>".
    if (keys::IsExtended(key)) return InAngles("0,", key[1]);
    if (key.size() == 1 && key[0] < 32) return InAngles("", key[0]);
    return key;
}

std::string DiskErrorName(DiskError error) {
    switch (error) {
        case DiskError::None:
            return "WROTE";
        case DiskError::WriteProtected:
            return "PROTECTED";
        case DiskError::DiskFull:
            return "FULL";
        default:
            return "DISK ERROR";
    }
}

std::string PrinterStatusName(PrinterStatus status) {
    switch (status) {
        case PrinterStatus::Ok:
            return "PRINTED";
        case PrinterStatus::TimeOut:
            return "TIME-OUT";
        case PrinterStatus::OutOfPaper:
            return "NO PAPER";
        default:
            return "PRINTER ERROR";
    }
}

}  // namespace

std::string WaitKey(Platform& platform) {
    // Idle is where a waiting program gives way to its driver; a loop of Poll alone would not let
    // time pass.
    std::string key;
    while ((key = platform.keyboard.Poll()).empty()) platform.keyboard.Idle();
    return key;
}

int TinyProgram(Platform& platform) {
    Adapter& display = platform.display;
    display.SetTextMode(40);
    display.PrintAt(1, 1, "HELLO");
    display.PrintAt(2, 1, "GOT " + Shown(WaitKey(platform)));
    platform.clock.Pause(4000);
    platform.speaker.Tone(500, 2);
    display.PrintAt(3, 1, DiskErrorName(platform.disk.Write("NOTE.TXT", "written\r\n")));
    WaitKey(platform);
    display.PrintAt(4, 1, PrinterStatusName(platform.printer.Write("LINE\r\n")));
    WaitKey(platform);
    // Changes only the third byte, so the defaults 1,45 become 1,45,1.
    platform.memory.Poke(address::kHandoffBlock + 2, 1);
    platform.programs.Start("next");
    // Reached only when the start failed, as a started program takes over for good.
    display.PrintAt(5, 1, "NOT FOUND");
    WaitKey(platform);
    return 3;
}

int NextProgram(Platform& platform) {
    std::string block;
    for (std::uint32_t i = 0; i < 3; ++i) {
        if (i > 0) block += ",";
        block += std::to_string(platform.memory.Peek(address::kHandoffBlock + i));
    }
    // Row 6 lies below TINY's rows, so both programs' output can be checked together.
    platform.display.PrintAt(6, 1, "NEXT " + block);
    WaitKey(platform);
    return 7;
}

ProgramRegistry TinyRegistry() {
    return {{"TINY", TinyProgram}, {"NEXT", NextProgram}};
}

}  // namespace darv::testing
