#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/darvuci/uci_position.h"

namespace darv {

struct PerftLine {
    std::string move;  // long algebraic notation
    std::uint64_t nodes = 0;
};

// The leaf count below each legal move, sorted by move text, and their sum.
struct PerftReport {
    std::vector<PerftLine> lines;
    std::uint64_t total = 0;
};

// depth 0 counts the position itself and lists no moves.
PerftReport PerftDivide(const UciPosition& position, int depth);

// PerftDivide as it goes: each line is handed on as soon as its count is known, in the same
// order. Once stop reads true the count gives up within milliseconds and returns no total.
std::optional<std::uint64_t> PerftDivide(const UciPosition& position, int depth,
                                         const std::atomic<bool>& stop,
                                         const std::function<void(const PerftLine&)>& onLine);

}  // namespace darv
