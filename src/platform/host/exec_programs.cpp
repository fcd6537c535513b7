#include "platform/host/exec_programs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "platform/adapter/handoff_block.h"

extern char** environ;

namespace darv {
namespace {

bool IsExecutableFile(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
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
                           std::filesystem::path folder)
    : memory_(memory), beforeReplacing_(std::move(beforeReplacing)), folder_(std::move(folder)) {}

std::filesystem::path ExecPrograms::ExecutableFor(std::string_view name) const {
    std::string file;
    for (char c : name) file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folder_ / file;
}

StartError ExecPrograms::Start(std::string_view name) {
    if (folder_.empty() || name.empty() || name.find('/') != std::string_view::npos) {
        return StartError::NotFound;
    }
    const std::filesystem::path executable = ExecutableFor(name);
    if (!IsExecutableFile(executable)) return StartError::NotFound;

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
    return StartError::Other;
}

}  // namespace darv
