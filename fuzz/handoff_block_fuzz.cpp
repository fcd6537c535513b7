// DARVOLT_HANDOFF is an environment variable anyone can set. A block it gives
// must write back as text that reads as the same block.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/adapter/handoff_block.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    const auto block = darv::HandoffBlock::Parse(text);
    if (!block) return 0;
    FUZZ_CHECK(darv::HandoffBlock::Parse(block->Format()) == block);
    return 0;
}
