#pragma once

#include <cstddef>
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
    // A name that holds no regular file: a pipe, a device, a folder.
    NotAFile,
    // Anything else, a file that cannot be understood or is larger than it can be included.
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
    // The whole file, which must be a regular file of at most maxBytes: anything else (a pipe,
    // a device, a larger file) is a damaged file, read no further. Never waits for a writer.
    virtual DiskResult<std::string> Read(std::string_view name, std::size_t maxBytes) = 0;
    // Never destroys an existing file on failure: the new contents are
    // written beside it and renamed into place.
    virtual DiskError Write(std::string_view name, std::string_view contents) = 0;
    // Adds the contents at the end of the file, which is made when missing.
    // All or nothing: a failed append leaves the file as it was. Only a regular
    // file is added to; the call never waits for a reader.
    virtual DiskError Append(std::string_view name, std::string_view contents) = 0;
};

}  // namespace darv
