// Numeric input reads the game files and the preferences. Any bytes must give
// numbers or nothing; and a single-precision number as numeric output writes
// it must read back within the seven digits written.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/text/basic_numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    const auto all = darv::ParseNumbers(text);
    const std::size_t count = size == 0 ? 0 : data[0] % 80;
    const auto leading = darv::ParseLeadingNumbers(text, count);
    if (leading) {
        FUZZ_CHECK(leading->size() == count);
        // Numbers that read whole also read the same one by one from the front.
        if (all && all->size() >= count) {
            for (std::size_t i = 0; i < count; ++i) {
                FUZZ_CHECK((*all)[i] == (*leading)[i] ||
                           (std::isnan((*all)[i]) && std::isnan((*leading)[i])));
            }
        }
    }

    if (size >= sizeof(float)) {
        float value;
        std::memcpy(&value, data, sizeof value);
        if (std::isfinite(value)) {
            const auto read = darv::ParseNumbers(darv::FormatSingle(value));
            FUZZ_CHECK(read && read->size() == 1);
            const double error = std::fabs((*read)[0] - value);
            FUZZ_CHECK(error <= 1e-6 * std::fabs(value) + 1e-45);
        }
        int whole;
        std::memcpy(&whole, data, sizeof whole);
        const auto read = darv::ParseNumbers(darv::FormatInteger(whole));
        FUZZ_CHECK(read && read->size() == 1 && (*read)[0] == whole);
    }
    return 0;
}
