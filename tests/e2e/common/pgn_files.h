#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace darv::testing {

// The whole file, or nothing when it is not there.
inline std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A hand-written game record of tests/fixtures/e2e/pgn.
inline std::string PgnFixture(const std::string& name) {
    return FileText(std::filesystem::path(DARV_FIXTURES_DIR) / "e2e" / "pgn" / name);
}

}  // namespace darv::testing
