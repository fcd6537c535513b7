#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/memory.h"
#include "platform/programs.h"

namespace darv {

// The folder of the running executable (from /proc/self/exe); empty when it
// cannot be found.
std::filesystem::path RunningProgramFolder();

// Where the reason for a failed start goes: one line, which names the
// executable and says what went wrong.
using StartReport = std::function<void(std::string_view reason)>;

// Programs that replaces the running process with a program of the
// installation: "DARV1" is the executable "darv1" in the installation folder,
// never looked up through PATH. The hand-off bytes at 04F0h..04F2h go along
// in DARVOLT_HANDOFF. Each failure is reported once: again only for another
// reason.
class ExecPrograms : public Programs {
public:
    // beforeReplacing runs just before the process is replaced (a window
    // backend closes its window and audio there).
    ExecPrograms(Memory& memory, std::function<void()> beforeReplacing,
                 std::filesystem::path folder = RunningProgramFolder(), StartReport report = {});

    StartError Start(std::string_view name) override;

    // Where the named program's executable is looked for.
    std::filesystem::path ExecutableFor(std::string_view name) const;

private:
    StartError Failed(StartError error, const std::string& what, const std::string& reason);

    Memory& memory_;
    std::function<void()> beforeReplacing_;
    std::filesystem::path folder_;
    StartReport report_;
    std::string lastReported_;
};

}  // namespace darv
