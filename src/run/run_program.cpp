#include "run/run_program.h"

#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/adapter/handoff_block.h"
#include "platform/game_record_view.h"
#include "run/port_options.h"
#include "run/program_help.h"
#include "script/script_runner.h"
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
std::filesystem::path DiskFolder(const std::string& command, const PortSettings& options) {
    std::error_code error;
    if (options.userDataDisk) {
        const std::filesystem::path folder = UserDataDisk(Environment);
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

int RunInWindow([[maybe_unused]] const std::string& command, [[maybe_unused]] std::string_view name,
                [[maybe_unused]] const ProgramRegistry& programs,
                [[maybe_unused]] const PortSettings& settings) {
#ifdef DARV_WITH_SDL
    const auto entry = programs.find(name);
    assert(entry != programs.end());
    // A program started by another finds the hand-off block it left.
    HandoffBlock handoff;
    if (const char* block = Environment(kHandoffVariable); block != nullptr) {
        handoff = HandoffBlock::Parse(block).value_or(HandoffBlock{});
    }
    return RunOnSdl(name, entry->second, settings, handoff);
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

    PortSettings settings = parsed.settings;
    const std::filesystem::path disk = DiskFolder(command, settings);
    if (disk.empty()) return 1;
    // A printer file given by a relative name is where the program was started, not in the
    // diskette folder.
    if (settings.printer) settings.printer = std::filesystem::absolute(*settings.printer);
    // So is the game record's file; "off" stays as it is.
    if (settings.gameRecord && GameRecordFileName(settings.gameRecord->string())) {
        settings.gameRecord = std::filesystem::absolute(*settings.gameRecord);
    }
    if (settings.backend == "headless") {
        // The printer bytes stay with the script, which starts a printer file afresh: a log
        // named for the window is not to be emptied by a scripted run.
        HeadlessOptions headless;
        if (settings.disk || settings.userDataDisk) headless.diskDir = disk;
        // The computer thinks at its own pace unless the setting asks for a minimum.
        headless.minimumThinkingSeconds = settings.thinkSeconds.value_or(0.0);
        headless.settings = std::move(settings);
        return RunScriptSession(programs, name, std::move(headless), std::cin, std::cout,
                                std::cerr);
    }
    if (::chdir(disk.c_str()) != 0) {
        std::cerr << command << ": cannot use the folder " << disk.string() << ": "
                  << std::strerror(errno) << std::endl;
        return 1;
    }
    return RunInWindow(command, name, programs, settings);
}

}  // namespace darv
