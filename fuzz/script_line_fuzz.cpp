// darvscript reads its script from anyone's file, a line at a time. Every
// line must give a command or an error message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "fuzz/fuzz_check.h"
#include "script/script_command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text{reinterpret_cast<const char*>(data), size};
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const auto parsed = darv::ParseScriptLine(text.substr(0, end));
        if (const auto* error = std::get_if<darv::ScriptError>(&parsed)) {
            FUZZ_CHECK(!error->message.empty());
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return 0;
}
