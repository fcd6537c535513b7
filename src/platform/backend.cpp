#include "platform/backend.h"

#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/game_record_view.h"
#include "platform/headless/script_runner.h"
#include "platform/port_options.h"
#include "platform/program_help.h"
#ifdef DARV_WITH_SDL
#include "platform/sdl/sdl_backend.h"
#endif

namespace darv {

namespace {

const char* Environment(const char* name) {
    return std::getenv(name);
}

// The diskette folder as an absolute path, made when it is the user's data
// folder; the current folder when none was chosen. Empty, with the reason on
// standard error, when it cannot be had.
std::filesystem::path DiskFolder(const std::string& command, const PortOptions& options) {
    std::error_code error;
    if (options.userDataDisk) {
        std::filesystem::path folder = UserDataDisk(Environment);
        if (folder.empty()) {
            std::cerr << command << ": no data folder: neither XDG_DATA_HOME nor HOME is set"
                      << std::endl;
            return {};
        }
        std::filesystem::create_directories(folder, error);
        if (error) {
            std::cerr << command << ": cannot make the folder " << folder.string() << ": "
                      << error.message() << std::endl;
            return {};
        }
        return folder;
    }
    const std::filesystem::path folder =
        std::filesystem::absolute(options.disk.value_or("."), error);
    return error ? std::filesystem::path{} : folder.lexically_normal();
}

// The shortest text that reads back as the same number of seconds.
std::string SecondsText(double seconds) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

// The programs that this one starts open as it was set up: they inherit the
// environment and the current folder. A bad variable is replaced, so that it
// is reported once.
void PassOnSettings(const PortOptions& options,
                    const std::optional<std::filesystem::path>& printer,
                    const std::optional<std::filesystem::path>& gameRecord) {
    ::setenv("DARVOLT_BACKEND", options.backend.c_str(), 1);
    ::setenv("DARVOLT_SCALE", std::to_string(options.scale).c_str(), 1);
    ::setenv("DARVOLT_FULLSCREEN", options.fullscreen ? "1" : "0", 1);
    ::setenv("DARVOLT_VOLUME", std::to_string(options.volumePercent).c_str(), 1);
    if (printer) {
        ::setenv("DARVOLT_PRINTER", printer->c_str(), 1);
    } else {
        ::unsetenv("DARVOLT_PRINTER");
    }
    // The game programs read their record's file from here.
    if (gameRecord) {
        ::setenv("DARVOLT_PGN", gameRecord->c_str(), 1);
    } else {
        ::unsetenv("DARVOLT_PGN");
    }
    ::unsetenv("DARVOLT_DISK");
    if (options.thinkSeconds) {
        ::setenv("DARVOLT_THINK", SecondsText(*options.thinkSeconds).c_str(), 1);
    } else {
        ::unsetenv("DARVOLT_THINK");
    }
}

int RunInWindow([[maybe_unused]] const std::string& command, [[maybe_unused]] std::string_view name,
                [[maybe_unused]] const ProgramRegistry& programs,
                [[maybe_unused]] const PortOptions& options) {
#ifdef DARV_WITH_SDL
    const auto entry = programs.find(name);
    assert(entry != programs.end());
    return RunOnSdl(name, entry->second,
                    {options.scale, options.fullscreen, options.volumePercent,
                     options.thinkSeconds.value_or(kWindowThinkSeconds)});
#else
    std::cerr << command << ": built without the sdl backend; use --backend headless" << std::endl;
    return 2;
#endif
}

}  // namespace

int RunProgram(std::string_view name, const ProgramRegistry& programs, int argc, char** argv) {
    const std::string command = CommandName(name);
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    const ProgramCommand parsed = ReadProgramCommand(command, arguments, Environment);
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << std::endl;
        return 2;
    }
    if (parsed.request == ProgramRequest::Help) {
        std::cout << ProgramHelp(command) << std::flush;
        return 0;
    }
    if (parsed.request == ProgramRequest::Version) {
        std::cout << ProgramVersion(command) << std::flush;
        return 0;
    }
    for (const std::string& warning : parsed.warnings) std::cerr << warning << '\n';
    std::cerr.flush();

    const PortOptions& options = parsed.options;
    const std::filesystem::path disk = DiskFolder(command, options);
    if (disk.empty()) return 1;
    // A printer file given by a relative name is where the program was started, not in the
    // diskette folder.
    std::optional<std::filesystem::path> printer;
    if (options.printer) printer = std::filesystem::absolute(*options.printer);
    // So is the game record's file; "off" stays as it is.
    std::optional<std::filesystem::path> gameRecord = options.gameRecord;
    if (gameRecord && GameRecordFileName(gameRecord->c_str())) {
        gameRecord = std::filesystem::absolute(*gameRecord);
    }
    PassOnSettings(options, printer, gameRecord);

    if (options.backend == "headless") {
        // The printer bytes stay with the script, which starts a printer file afresh: a log
        // named for the window is not to be emptied by a scripted run.
        HeadlessOptions headless;
        if (options.disk || options.userDataDisk) headless.diskDir = disk;
        // The computer thinks at its own pace unless the setting asks for a minimum.
        headless.minimumThinkingSeconds = options.thinkSeconds.value_or(0.0);
        return RunScriptSession(programs, name, std::move(headless), std::cin, std::cout,
                                std::cerr);
    }
    if (::chdir(disk.c_str()) != 0) {
        std::cerr << command << ": cannot use the folder " << disk.string() << ": "
                  << std::strerror(errno) << std::endl;
        return 1;
    }
    return RunInWindow(command, name, programs, options);
}

}  // namespace darv
