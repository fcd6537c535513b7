#pragma once

#include <cstdint>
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

}  // namespace darv
