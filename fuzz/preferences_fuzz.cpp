// DARVOLT.PRF is whatever the diskette holds. Settings read from it must
// write back as a file that reads as the same settings.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "launcher/preferences_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    const auto settings = darv::ParsePreferences(text);
    if (!settings) return 0;
    FUZZ_CHECK(darv::ParsePreferences(darv::FormatPreferences(*settings)) == settings);
    return 0;
}
