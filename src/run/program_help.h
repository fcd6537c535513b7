#pragma once

#include <string>
#include <string_view>

namespace darv {

// The answer to --help of darvolt, darv1 or darv2: usage, the settings with
// their ranges and defaults, the files and the keys of the window.
std::string ProgramHelp(std::string_view command);

// The answer to --version: "darv1 (DARVOLT) 1.1".
std::string ProgramVersion(std::string_view command);

}  // namespace darv
