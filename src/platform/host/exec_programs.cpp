/*
 * Replaces the running process with another executable from one folder, carrying settings and
 * three bytes of memory across in environment variables. Start checks the name, the folder and the
 * file first, then builds the environment, runs the caller's hook and calls execve, which returns
 * only on failure. Each failure goes through Failed, which turns it into one line of text for the
 * report callback and hands the error code back to the caller.
 */
#include "platform/host/exec_programs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/adapter/handoff_block.h"

extern char** environ;

namespace darv {
namespace {

// Why the file cannot be run, as execve would say it; 0 when it can.
int NotRunnable(const std::filesystem::path& path) {
    // stat follows symbolic links, so a link to an executable passes. Checking here lets Start
    // refuse a bad file before beforeReplacing_ has run.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return errno;
    if (S_ISDIR(status.st_mode)) return EISDIR;
    if (!S_ISREG(status.st_mode)) return EACCES;
    return ::access(path.c_str(), X_OK) == 0 ? 0 : errno;
}

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

// The variables that StartedProgramEnvironment writes afresh.
constexpr std::array kWrittenVariables = {
    "DARVOLT_BACKEND", "DARVOLT_SCALE", "DARVOLT_FULLSCREEN", "DARVOLT_VOLUME", "DARVOLT_PRINTER",
    "DARVOLT_PGN",     "DARVOLT_DISK",  "DARVOLT_THINK",      kHandoffVariable,
};

// The whole name before '=' must match, so DARVOLT_SCALE=2 is caught but DARVOLT_SCALES=2 is not.
// An entry without '=' is compared as it stands.
bool IsWritten(std::string_view entry) {
    const std::string_view name = entry.substr(0, entry.find('='));
    return std::find(kWrittenVariables.begin(), kWrittenVariables.end(), name) !=
           kWrittenVariables.end();
}

// The shortest decimal text (no exponent) that reads back as the same number of seconds.
std::string SecondsText(double seconds) {
    char text[64];
    // Tries one more decimal each time: 2.5 first gives "2", which reads back as 2, then "2.5",
    // which matches. The limit of 17 also ends the loop for a NaN, which equals nothing.
    for (int digits = 0;; ++digits) {
        std::snprintf(text, sizeof text, "%.*f", digits, seconds);
        if (digits >= 17 || std::strtod(text, nullptr) == seconds) return text;
    }
}

}  // namespace

std::vector<std::string> StartedProgramEnvironment(const char* const* inherited,
                                                   const PortSettings& settings,
                                                   const HandoffBlock& handoff) {
    std::vector<std::string> variables;
    for (const char* const* entry = inherited; entry != nullptr && *entry != nullptr; ++entry) {
        // Old values are dropped before the new ones are added, so none of these names can appear
        // twice.
        if (!IsWritten(*entry)) variables.emplace_back(*entry);
    }
    const auto add = [&](std::string_view name, const std::string& value) {
        variables.push_back(std::string(name) + "=" + value);
    };
    add("DARVOLT_BACKEND", settings.backend);
    add("DARVOLT_SCALE", std::to_string(settings.scale));
    add("DARVOLT_FULLSCREEN", settings.fullscreen ? "1" : "0");
    add("DARVOLT_VOLUME", std::to_string(settings.volumePercent));
    // An unset option leaves its variable out altogether; an inherited value was already dropped
    // above.
    if (settings.printer) add("DARVOLT_PRINTER", settings.printer->string());
    if (settings.gameRecord) add("DARVOLT_PGN", settings.gameRecord->string());
    if (settings.thinkSeconds) add("DARVOLT_THINK", SecondsText(*settings.thinkSeconds));
    add(kHandoffVariable, handoff.Format());
    return variables;
}

std::filesystem::path RunningProgramFolder() {
    // With the error code the call reports a failure instead of throwing, and Start later refuses
    // the empty path.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : self.parent_path();
}

ExecPrograms::ExecPrograms(Memory& memory, const PortSettings& settings,
                           std::function<void()> beforeReplacing, std::filesystem::path folder,
                           StartReport report)
    : memory_(memory),
      settings_(settings),
      beforeReplacing_(std::move(beforeReplacing)),
      folder_(std::move(folder)),
      report_(std::move(report)) {}

std::filesystem::path ExecPrograms::ExecutableFor(std::string_view name) const {
    std::string file;
    // tolower is undefined for negative values, which a plain char may hold, hence the cast.
    for (char c : name) file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folder_ / file;
}

StartError ExecPrograms::Start(std::string_view name) {
    // A slash could lead out of the folder: joining "/bin/ls" would discard folder_ altogether.
    if (name.empty() || name.find('/') != std::string_view::npos) {
        return Failed(StartError::NotFound, std::string{name}, "not a program of the installation");
    }
    // Joined to an empty folder, the name would be looked up in the current directory.
    if (folder_.empty()) {
        return Failed(StartError::NotFound, ExecutableFor(name).string(),
                      "the running program's folder is not known");
    }
    const std::filesystem::path executable = ExecutableFor(name);
    if (const int error = NotRunnable(executable); error != 0) {
        return Failed(StartError::NotFound, executable.string(), ErrorText(error));
    }

    // Memory is lost with the process image, so the bytes are copied out now.
    const HandoffBlock block{memory_.Peek(address::kHandoffBlock),
                             memory_.Peek(address::kHandoffBlock + 1),
                             memory_.Peek(address::kHandoffBlock + 2)};
    std::vector<std::string> variables = StartedProgramEnvironment(environ, settings_, block);
    std::vector<char*> environment;
    // These pointers refer to the strings in variables, which must stay unchanged until execve.
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string path = executable.string();
    std::string programName = executable.filename().string();
    char* arguments[] = {programName.data(), nullptr};

    // Runs last because it can't be undone here: if execve still fails, Start returns with the
    // hook already run.
    if (beforeReplacing_) beforeReplacing_();
    ::execve(path.c_str(), arguments, environment.data());
    return Failed(StartError::Other, path, ErrorText(errno));
}

StartError ExecPrograms::Failed(StartError error, const std::string& what,
                                const std::string& reason) {
    std::string line = "cannot start " + what + ": " + reason;
    // Only the latest line is remembered: failures A, A, B, A are reported as A, B, A.
    if (report_ && line != lastReported_) report_(line);
    lastReported_ = std::move(line);
    return error;
}

}  // namespace darv
