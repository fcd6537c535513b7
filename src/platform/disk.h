#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace darv {

enum class DiskError {
    None,
    FileNotFound,
    WriteProtected,
    NotReady,
    MediaError,
    DiskFull,
    Other,
};

template <typename T>
using DiskResult = std::variant<T, DiskError>;

// The current directory plays the diskette. Files are read and written whole.
class Disk {
public:
    virtual ~Disk() = default;
    // Names in the directory matching a pattern where '?' stands for any one
    // character (as "DARVOLT.GM?"), sorted; FileNotFound when none matches.
    virtual DiskResult<std::vector<std::string>> List(std::string_view pattern) = 0;
    virtual DiskResult<std::string> Read(std::string_view name) = 0;
    // Never destroys an existing file on failure: the new contents are
    // written beside it and renamed into place.
    virtual DiskError Write(std::string_view name, std::string_view contents) = 0;
    // Adds the contents at the end of the file, which is made when missing.
    // All or nothing: a failed append leaves the file as it was.
    virtual DiskError Append(std::string_view name, std::string_view contents) = 0;
};

}  // namespace darv
