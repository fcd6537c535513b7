/*
 * Checks a program name against the registry and turns a successful start into an exception that
 * unwinds the calling program.
 */
#include "platform/headless/headless_programs.h"

#include <algorithm>

namespace darv {

std::string UpperCaseName(std::string_view name) {
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return upper;
}

StartError HeadlessPrograms::Start(std::string_view name) {
    std::string upper = UpperCaseName(name);
    if (missing_.contains(upper) || !registry_.contains(upper)) return StartError::NotFound;
    // The name travels in upper case, ready for the runner's lookup in the registry.
    throw ProgramSwitch{std::move(upper)};
}

}  // namespace darv
