#include "platform/host/exec_programs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "platform/adapter/handoff_block.h"

extern char** environ;

namespace darv {
namespace {

// Why the file cannot be run, as execve would say it; 0 when it can.
int NotRunnable(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return errno;
    if (S_ISDIR(status.st_mode)) return EISDIR;
    if (!S_ISREG(status.st_mode)) return EACCES;
    return ::access(path.c_str(), X_OK) == 0 ? 0 : errno;
}

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

// The environment of this process with DARVOLT_HANDOFF replaced.
std::vector<std::string> EnvironmentWithHandoff(const HandoffBlock& block) {
    const std::string prefix = std::string{kHandoffVariable} + "=";
    std::vector<std::string> variables;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, prefix.c_str(), prefix.size()) != 0)
            variables.emplace_back(*entry);
    }
    variables.push_back(prefix + block.Format());
    return variables;
}

}  // namespace

std::filesystem::path RunningProgramFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : self.parent_path();
}

ExecPrograms::ExecPrograms(Memory& memory, std::function<void()> beforeReplacing,
                           std::filesystem::path folder, StartReport report)
    : memory_(memory),
      beforeReplacing_(std::move(beforeReplacing)),
      folder_(std::move(folder)),
      report_(std::move(report)) {}

std::filesystem::path ExecPrograms::ExecutableFor(std::string_view name) const {
    std::string file;
    for (char c : name) file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folder_ / file;
}

StartError ExecPrograms::Start(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) {
        return Failed(StartError::NotFound, std::string{name}, "not a program of the installation");
    }
    if (folder_.empty()) {
        return Failed(StartError::NotFound, ExecutableFor(name).string(),
                      "the running program's folder is not known");
    }
    const std::filesystem::path executable = ExecutableFor(name);
    if (const int error = NotRunnable(executable); error != 0) {
        return Failed(StartError::NotFound, executable.string(), ErrorText(error));
    }

    const HandoffBlock block{memory_.Peek(address::kHandoffBlock),
                             memory_.Peek(address::kHandoffBlock + 1),
                             memory_.Peek(address::kHandoffBlock + 2)};
    std::vector<std::string> variables = EnvironmentWithHandoff(block);
    std::vector<char*> environment;
    environment.reserve(variables.size() + 1);
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string path = executable.string();
    std::string programName = executable.filename().string();
    char* arguments[] = {programName.data(), nullptr};

    if (beforeReplacing_) beforeReplacing_();
    ::execve(path.c_str(), arguments, environment.data());
    return Failed(StartError::Other, path, ErrorText(errno));
}

StartError ExecPrograms::Failed(StartError error, const std::string& what,
                                const std::string& reason) {
    std::string line = "cannot start " + what + ": " + reason;
    if (report_ && line != lastReported_) report_(line);
    lastReported_ = std::move(line);
    return error;
}

}  // namespace darv
