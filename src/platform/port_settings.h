#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace darv {

// A window lets the computer think for at least a second, so that the person
// sees it think and can take his move back with Escape.
inline constexpr double kWindowThinkSeconds = 1.0;
inline constexpr double kLongestThinkSeconds = 60.0;

// The port's settings, read once when the program starts (each from its
// command-line option, else its DARVOLT_ variable) and handed to the backend
// and the program as this value. The game itself needs none of them: a
// program started bare behaves as it always has.
struct PortSettings {
    std::string backend = "sdl";  // sdl or headless
    int scale = 4;                // the picture's starting factor, 1..16
    bool fullscreen = false;
    int volumePercent = 25;  // 0..100
    // The printer log's file or device; DARVOLT.LOG in the diskette folder when absent.
    std::optional<std::filesystem::path> printer;
    // The game record's file, or "off"; DARVOLT.PGN in the diskette folder when absent.
    std::optional<std::filesystem::path> gameRecord;
    // The diskette folder; the current folder when absent.
    std::optional<std::filesystem::path> disk;
    // The computer's least thinking time in seconds, 0..kLongestThinkSeconds;
    // when absent, kWindowThinkSeconds in a window and none headless.
    std::optional<double> thinkSeconds;
    // Keep the diskette in the user's data folder, made when missing (the
    // desktop entry asks for it).
    bool userDataDisk = false;
};

// Where the printer log goes.
inline std::filesystem::path PrinterTarget(const PortSettings& settings) {
    return settings.printer.value_or("DARVOLT.LOG");
}

}  // namespace darv
