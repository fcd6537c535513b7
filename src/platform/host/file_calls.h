#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace darv {

// The system calls through which PosixDisk writes a file, one virtual
// function for each step, so that a test can make any one step fail as a
// real disk does. Each returns 0 or the errno of its failure. This base
// makes the host's own calls and holds no state.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    // Makes and opens a new file from a mkstemp pattern, which it completes.
    virtual int MakeTemporary(std::string& pattern, int& fd);
    virtual int ChangeMode(int fd, mode_t mode);
    // One write call: written is how many bytes it took.
    virtual int WriteSome(int fd, std::string_view bytes, std::size_t& written);
    virtual int Sync(int fd);
    // The descriptor is closed even when the close reports a failure.
    virtual int Close(int fd);
    virtual int Rename(const std::string& from, const std::string& to);
    virtual void Remove(const std::string& name);
};

// The host's calls, for every disk that no test fails.
FileCalls& HostFileCalls();

}  // namespace darv
