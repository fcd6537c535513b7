/*
 * Puts a failure chosen by the driver in front of another disk: a call either returns that failure
 * without touching the inner disk or is passed on unchanged.
 */
#include "platform/headless/headless_disk.h"

namespace darv {

// Serves List and Read only; Write and Append fail on anything but None.
bool HeadlessDisk::FailsEverything() const {
    return failure_ != DiskError::None && failure_ != DiskError::WriteProtected &&
           failure_ != DiskError::DiskFull;
}

DiskResult<std::vector<std::string>> HeadlessDisk::List(std::string_view pattern) {
    if (FailsEverything()) return failure_;
    return inner_.List(pattern);
}

DiskResult<std::string> HeadlessDisk::Read(std::string_view name, std::size_t maxBytes) {
    if (FailsEverything()) return failure_;
    return inner_.Read(name, maxBytes);
}

DiskError HeadlessDisk::Write(std::string_view name, std::string_view contents) {
    if (failure_ != DiskError::None) return failure_;
    return inner_.Write(name, contents);
}

DiskError HeadlessDisk::Append(std::string_view name, std::string_view contents) {
    if (failure_ != DiskError::None) return failure_;
    return inner_.Append(name, contents);
}

}  // namespace darv
