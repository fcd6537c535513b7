#include "platform/host/posix_disk.h"

#include "platform/host/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>

namespace darv {
namespace {

char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Upper(x) == Upper(y); });
}

// Makes a rename into the directory last across a power cut.
void SyncDirectory(const std::filesystem::path& directory) {
    FileDescriptor fd{::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (fd.IsOpen()) ::fsync(fd.get());
}

}  // namespace

DiskError DiskErrorFromErrno(int error) {
    switch (error) {
        case 0:
            return DiskError::None;
        case ENOENT:
            return DiskError::FileNotFound;
        case EROFS:
        case EACCES:
        case EPERM:
            return DiskError::WriteProtected;
        case ENODEV:
        case ENXIO:
        case ENOMEDIUM:
        case EBUSY:
            return DiskError::NotReady;
        case EIO:
            return DiskError::MediaError;
        case ENOSPC:
        case EDQUOT:
            return DiskError::DiskFull;
        default:
            return DiskError::Other;
    }
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*') {
        for (std::size_t skip = 0; skip <= name.size(); ++skip) {
            if (MatchesPattern(name.substr(skip), pattern.substr(1))) return true;
        }
        return false;
    }
    if (name.empty()) return false;
    if (pattern.front() != '?' && Upper(pattern.front()) != Upper(name.front())) return false;
    return MatchesPattern(name.substr(1), pattern.substr(1));
}

PosixDisk::PosixDisk(std::filesystem::path directory, FileCalls& calls)
    : directory_(std::move(directory)), calls_(calls) {}

DiskResult<std::vector<std::string>> PosixDisk::List(std::string_view pattern) {
    std::error_code error;
    std::filesystem::directory_iterator entries{directory_, error};
    if (error) return DiskErrorFromErrno(error.value());
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(error) || !MatchesPattern(name, pattern)) continue;
        // The diskette's directory shows every name in capitals, so that the
        // last letters of the game files come out as the letters the user types.
        std::transform(name.begin(), name.end(), name.begin(), Upper);
        names.push_back(std::move(name));
    }
    if (names.empty()) return DiskError::FileNotFound;
    std::sort(names.begin(), names.end());
    // A name that the host holds in two letter cases is one file to the program.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::filesystem::path PosixDisk::Resolve(std::string_view name) const {
    std::filesystem::path exact = directory_ / name;
    std::error_code error;
    if (std::filesystem::exists(exact, error)) return exact;
    for (const auto& entry : std::filesystem::directory_iterator{directory_, error}) {
        if (SameNameIgnoringCase(entry.path().filename().string(), name)) return entry.path();
    }
    return exact;
}

DiskResult<std::string> PosixDisk::Read(std::string_view name) {
    FileDescriptor fd{::open(Resolve(name).c_str(), O_RDONLY | O_CLOEXEC)};
    if (!fd.IsOpen()) return DiskErrorFromErrno(errno);
    std::string contents;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            return DiskErrorFromErrno(errno);
        }
        if (count == 0) break;
        contents.append(buffer, static_cast<std::size_t>(count));
    }
    return contents;
}

int PosixDisk::WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        std::size_t written = 0;
        if (const int error = calls_.WriteSome(fd, bytes, written); error != 0) {
            if (error == EINTR) continue;
            return error;
        }
        // A disk that takes nothing and reports nothing is as good as full.
        if (written == 0) return ENOSPC;
        bytes.remove_prefix(written);
    }
    return 0;
}

DiskError PosixDisk::Write(std::string_view name, std::string_view contents) {
    const std::filesystem::path target = Resolve(name);
    // The new contents go to a temporary file beside the target, which is
    // renamed over it only once they are safely on the disk.
    std::string temporary = target.string() + ".XXXXXX";
    int fd = -1;
    if (const int error = calls_.MakeTemporary(temporary, fd); error != 0) {
        return DiskErrorFromErrno(error);
    }

    struct stat existing {};
    const mode_t mode = ::stat(target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : 0644;
    int error = calls_.ChangeMode(fd, mode);
    if (error == 0) error = WriteAll(fd, contents);
    if (error == 0) error = calls_.Sync(fd);
    if (const int closeError = calls_.Close(fd); error == 0) error = closeError;
    if (error == 0) error = calls_.Rename(temporary, target.string());
    if (error != 0) {
        calls_.Remove(temporary);
        return DiskErrorFromErrno(error);
    }
    SyncDirectory(target.parent_path().empty() ? "." : target.parent_path());
    return DiskError::None;
}

DiskError PosixDisk::Append(std::string_view name, std::string_view contents) {
    const std::filesystem::path target = Resolve(name);
    FileDescriptor fd{::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644)};
    if (!fd.IsOpen()) return DiskErrorFromErrno(errno);
    struct stat before {};
    if (::fstat(fd.get(), &before) != 0) return DiskErrorFromErrno(errno);
    int error = WriteAll(fd.get(), contents);
    if (error == 0 && ::fsync(fd.get()) != 0) error = errno;
    if (error != 0) {
        // A part of the contents is no use to anyone who reads the file:
        // cut it off again, so that what was there before stays whole.
        // A failed cut leaves nothing more to do: the write's failure is what is told.
        if (S_ISREG(before.st_mode)) {
            [[maybe_unused]] const int cut = ::ftruncate(fd.get(), before.st_size);
        }
        return DiskErrorFromErrno(error);
    }
    return DiskErrorFromErrno(fd.Close());
}

}  // namespace darv
