#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace darv::testing {

// A fresh directory under the system's temporary folder, removed afterwards.
class ScratchDirectory {
public:
    ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory();

    const std::filesystem::path& path() const { return path_; }
    void WriteFile(std::string_view name, std::string_view contents) const;
    std::string ReadFile(std::string_view name) const;
    // Every entry of the directory, sorted.
    std::vector<std::string> Entries() const;

private:
    std::filesystem::path path_;
};

}  // namespace darv::testing
