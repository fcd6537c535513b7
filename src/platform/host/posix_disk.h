#pragma once

#include <filesystem>

#include "platform/disk.h"
#include "platform/host/file_calls.h"

namespace darv {

// How a failed file operation's errno reads as a diskette error.
DiskError DiskErrorFromErrno(int error);

// A Disk over one host directory. Names match case-insensitively, as on the
// diskette: a host file "darvolt.gma" is listed as "DARVOLT.GMA" and can be
// read under that name.
class PosixDisk : public Disk {
public:
    // Writes go through calls: the host's own unless a test fails some.
    explicit PosixDisk(std::filesystem::path directory = ".", FileCalls& calls = HostFileCalls());

    DiskResult<std::vector<std::string>> List(std::string_view pattern) override;
    DiskResult<std::string> Read(std::string_view name, std::size_t maxBytes) override;
    DiskError Write(std::string_view name, std::string_view contents) override;
    DiskError Append(std::string_view name, std::string_view contents) override;

private:
    // The existing file that the name means, or the name itself when none exists.
    std::filesystem::path Resolve(std::string_view name) const;

    // Removes what writes of the files that share the target's stem ("DARVOLT") left behind
    // when they were killed before their rename: the names of their temporaries only.
    void RemoveStaleTemporaries(const std::filesystem::path& target);

    // Writes every byte through calls_, going on after short writes and
    // interruptions; the errno of a failure, 0 when all was written.
    int WriteAll(int fd, std::string_view bytes);

    std::filesystem::path directory_;
    FileCalls& calls_;
};

// Whether a name matches a pattern where '?' stands for any one character and
// '*' for any run of characters, ignoring letter case.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace darv
