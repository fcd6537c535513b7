/*
 * Makes a temporary directory with a unique name, reads and writes files in it by plain name, and
 * deletes it with all its contents at the end.
 */
#include "scratch_directory.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace darv::testing {

ScratchDirectory::ScratchDirectory() {
    // mkdtemp writes the letters it picks over the six X's, so it needs a string it may change.
    std::string pattern = (std::filesystem::temp_directory_path() / "darv-host-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // With an error_code a file system error is not thrown, which in a destructor would end the
    // program.
    std::filesystem::remove_all(path_, ignored);
}

void ScratchDirectory::WriteFile(std::string_view name, std::string_view contents) const {
    std::ofstream{path_ / name, std::ios::binary} << contents;
}

std::string ScratchDirectory::ReadFile(std::string_view name) const {
    std::ostringstream contents;
    // A file that is empty or can't be opened adds nothing, so both read as an empty string.
    contents << std::ifstream{path_ / name, std::ios::binary}.rdbuf();
    return contents.str();
}

std::vector<std::string> ScratchDirectory::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator{path_}) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace darv::testing
