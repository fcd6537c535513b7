#pragma once

#include "platform/disk.h"

namespace darv {

// A disk over another one whose failures the driver chooses. Like a real
// diskette, a write-protected or full disk still lists and reads; a drive
// that is not ready or has bad media fails everything.
class HeadlessDisk final : public Disk {
public:
    explicit HeadlessDisk(Disk& inner) : inner_(inner) {}

    DiskResult<std::vector<std::string>> List(std::string_view pattern) override;
    DiskResult<std::string> Read(std::string_view name, std::size_t maxBytes) override;
    DiskError Write(std::string_view name, std::string_view contents) override;
    DiskError Append(std::string_view name, std::string_view contents) override;

    // DiskError::None for no failure.
    void SetFailure(DiskError failure) { failure_ = failure; }

private:
    bool FailsEverything() const;

    Disk& inner_;
    DiskError failure_ = DiskError::None;
};

}  // namespace darv
