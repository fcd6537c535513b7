#pragma once

#include <set>
#include <string>

#include "platform/program_entry.h"
#include "platform/programs.h"

namespace darv {

// Starts a program of the registry by switching to it on the same machine:
// Start throws ProgramSwitch, which the session's runner catches. Names may
// be declared missing, to try a launcher's failed start.
class HeadlessPrograms final : public Programs {
public:
    HeadlessPrograms(const ProgramRegistry& registry, std::set<std::string, std::less<>> missing)
        : registry_(registry), missing_(std::move(missing)) {}

    // Does not return when the program exists.
    StartError Start(std::string_view name) override;

private:
    const ProgramRegistry& registry_;
    std::set<std::string, std::less<>> missing_;  // upper case
};

// Program names are looked up in upper case, as the PC's file names are.
std::string UpperCaseName(std::string_view name);

}  // namespace darv
