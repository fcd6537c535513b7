#include "platform/host/posix_disk.h"

#include "platform/host/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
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

// The name of a temporary that a write of a file of the stem leaves when it is killed before
// its rename: "DARVOLT.GMB.PIdMl1" for the stem "DARVOLT", the file's name with a dot and the
// six letters or digits that mkstemp puts in. The stem's letter case does not matter.
bool IsTemporaryOfStem(std::string_view name, std::string_view stem) {
    constexpr std::size_t kUniqueLength = 6;
    if (name.size() < stem.size() + 2 + kUniqueLength ||
        !SameNameIgnoringCase(name.substr(0, stem.size()), stem) || name[stem.size()] != '.') {
        return false;
    }
    const std::string_view unique = name.substr(name.size() - kUniqueLength);
    const std::string_view file = name.substr(0, name.size() - kUniqueLength - 1);
    if (name[file.size()] != '.' || file.find('.', stem.size() + 1) != std::string_view::npos) {
        return false;
    }
    return std::all_of(unique.begin(), unique.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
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

DiskResult<std::string> PosixDisk::Read(std::string_view name, std::size_t maxBytes) {
    // Without blocking, a pipe with no writer opens at once instead of waiting for one.
    FileDescriptor fd{::open(Resolve(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (!fd.IsOpen()) return DiskErrorFromErrno(errno);
    struct stat file {};
    if (::fstat(fd.get(), &file) != 0) return DiskErrorFromErrno(errno);
    if (!S_ISREG(file.st_mode)) return DiskError::NotAFile;
    if (static_cast<std::uintmax_t>(file.st_size) > maxBytes) return DiskError::Other;
    // One byte more than allowed tells a file that grew while it was read.
    std::string contents(maxBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < contents.size()) {
        const ssize_t count = ::read(fd.get(), contents.data() + filled, contents.size() - filled);
        if (count < 0) {
            if (errno == EINTR) continue;
            return DiskErrorFromErrno(errno);
        }
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    if (filled > maxBytes) return DiskError::Other;
    contents.resize(filled);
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

void PosixDisk::RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::string fileName = target.filename().string();
    const std::string stem = fileName.substr(0, fileName.find('.'));
    if (stem.empty() || stem.size() == fileName.size()) return;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator{directory_, error}) {
        const std::string name = entry.path().filename().string();
        if (IsTemporaryOfStem(name, stem) && entry.is_regular_file(error)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

DiskError PosixDisk::Write(std::string_view name, std::string_view contents) {
    const std::filesystem::path target = Resolve(name);
    // A save killed before its rename leaves its temporary; the next save clears them away.
    RemoveStaleTemporaries(target);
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
    // Without blocking, a pipe that no program reads refuses at once (ENXIO) instead of
    // holding the program until one does.
    FileDescriptor fd{
        ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644)};
    if (!fd.IsOpen()) return errno == ENXIO ? DiskError::NotAFile : DiskErrorFromErrno(errno);
    struct stat before {};
    if (::fstat(fd.get(), &before) != 0) return DiskErrorFromErrno(errno);
    if (!S_ISREG(before.st_mode)) return DiskError::NotAFile;
    int error = WriteAll(fd.get(), contents);
    if (error == 0 && ::fsync(fd.get()) != 0) error = errno;
    if (error != 0) {
        // A part of the contents is no use to anyone who reads the file:
        // cut it off again, so that what was there before stays whole.
        // A failed cut leaves nothing more to do: the write's failure is what is told.
        [[maybe_unused]] const int cut = ::ftruncate(fd.get(), before.st_size);
        return DiskErrorFromErrno(error);
    }
    return DiskErrorFromErrno(fd.Close());
}

}  // namespace darv
