#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace darv {

// darvsoak's command line, read once and checked whole before any program runs.
struct SoakArguments {
    long keys = 3000;
    std::uint64_t seed = 1;
    std::vector<std::string> programs;  // DARVOLT, DARV1 or DARV2; all three when none is named
    std::optional<std::filesystem::path> traceDir;
};

// What is wrong with a command line: one line for the user, naming the option and what it takes.
struct SoakArgumentError {
    std::string message;
};

std::variant<SoakArguments, SoakArgumentError> ParseSoakArguments(
    const std::vector<std::string>& arguments);

}  // namespace darv
