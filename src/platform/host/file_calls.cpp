/*
 * Forwards each step of writing a file to one POSIX call and turns its result into 0 or errno.
 */
#include "platform/host/file_calls.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace darv {

int FileCalls::MakeTemporary(std::string& pattern, int& fd) {
    // Fills in the pattern's trailing XXXXXX in place. O_CLOEXEC keeps the descriptor from a
    // program started by execve.
    fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    return fd >= 0 ? 0 : errno;
}

int FileCalls::ChangeMode(int fd, mode_t mode) {
    return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

int FileCalls::WriteSome(int fd, std::string_view bytes, std::size_t& written) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    // A short write still returns 0, so the caller must compare written with the size.
    written = count > 0 ? static_cast<std::size_t>(count) : 0;
    return count >= 0 ? 0 : errno;
}

int FileCalls::Sync(int fd) {
    return ::fsync(fd) == 0 ? 0 : errno;
}

int FileCalls::Close(int fd) {
    return ::close(fd) == 0 ? 0 : errno;
}

int FileCalls::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

void FileCalls::Remove(const std::string& name) {
    ::unlink(name.c_str());
}

FileCalls& HostFileCalls() {
    // Holds no state: every disk may share it.
    static FileCalls host;
    return host;
}

}  // namespace darv
