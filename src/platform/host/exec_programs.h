#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/adapter/handoff_block.h"

#include "platform/memory.h"
#include "platform/port_settings.h"
#include "platform/programs.h"

namespace darv {

// The folder of the running executable (from /proc/self/exe); empty when it
// cannot be found.
std::filesystem::path RunningProgramFolder();

// Where the reason for a failed start goes: one line, which names the
// executable and says what went wrong.
using StartReport = std::function<void(std::string_view reason)>;

// The environment of a started program: the inherited one (`inherited`, ended
// by a null pointer) with the port's DARVOLT_ variables written afresh from
// `settings`, so that the program opens as this one stands and a bad variable
// is reported only once, and the hand-off block in DARVOLT_HANDOFF. The
// started program's diskette is the current folder, so DARVOLT_DISK goes.
std::vector<std::string> StartedProgramEnvironment(const char* const* inherited,
                                                   const PortSettings& settings,
                                                   const HandoffBlock& handoff);

// Programs that replaces the running process with a program of the
// installation: "DARV1" is the executable "darv1" in the installation folder,
// never looked up through PATH. The settings and the hand-off bytes at
// 04F0h..04F2h go along in its environment. Each failure is reported once:
// again only for another reason.
class ExecPrograms : public Programs {
public:
    // `settings` is read at each start, so that it may change as the program
    // runs; beforeReplacing runs just before the process is replaced (a window
    // backend closes its window and audio there).
    ExecPrograms(Memory& memory, const PortSettings& settings,
                 std::function<void()> beforeReplacing,
                 std::filesystem::path folder = RunningProgramFolder(), StartReport report = {});

    StartError Start(std::string_view name) override;

    // Where the named program's executable is looked for.
    std::filesystem::path ExecutableFor(std::string_view name) const;

private:
    StartError Failed(StartError error, const std::string& what, const std::string& reason);

    Memory& memory_;
    const PortSettings& settings_;
    std::function<void()> beforeReplacing_;
    std::filesystem::path folder_;
    StartReport report_;
    std::string lastReported_;
};

}  // namespace darv
