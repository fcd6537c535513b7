/*
 * Counts the positions reached after a given number of plies, split by first move, in a way that
 * can be broken off. PerftDivide plays each root move and CountLeaves walks down from there,
 * reading stop before each move, until few enough plies remain to leave the rest to Perft. An
 * empty result means stopped and travels up through every level, so a partial sum is never
 * returned.
 */
#include "tools/darvuci/perft_divide.h"

#include <algorithm>

#include "rules/perft.h"

namespace darv {

namespace {

// Below this many plies the rules count in one go: a few milliseconds even in a position full
// of moves, so a stop is never kept waiting long.
constexpr int kUnstoppableDepth = 3;

std::optional<std::uint64_t> CountLeaves(const UciPosition& position, int depth,
                                         const std::atomic<bool>& stop) {
    // Called with depth 5, the function splits the moves at 5 and 4 and calls Perft with 3; stop
    // is not passed on to that call.
    if (depth <= kUnstoppableDepth) {
        return Perft(position.fen.board, position.fen.mover, position.fen.other, depth);
    }
    std::uint64_t count = 0;
    for (const HumanMove& move : ListHumanLegalMoves(position.fen.board, position.fen.mover)) {
        if (stop.load(std::memory_order_relaxed)) return std::nullopt;
        UciPosition next = position;
        PlayHumanMove(next, move);
        const std::optional<std::uint64_t> below = CountLeaves(next, depth - 1, stop);
        if (!below) return std::nullopt;
        count += *below;
    }
    return count;
}

}  // namespace

std::optional<std::uint64_t> PerftDivide(const UciPosition& position, int depth,
                                         const std::atomic<bool>& stop,
                                         const std::function<void(const PerftLine&)>& onLine) {
    // Decided before the root moves are listed, so onLine is not called here, and a negative depth
    // counts as 0.
    if (depth <= 0) return 1;
    struct Root {
        std::string text;
        HumanMove move;
    };
    std::vector<Root> roots;
    for (const HumanMove& move : ListHumanLegalMoves(position.fen.board, position.fen.mover)) {
        roots.push_back({FormatUciMove(UciMoveOf(position, move)), move});
    }
    // Sorted before counting, because each line goes out as soon as it is counted: "a2a4" comes
    // before "b1c3" whatever the order of the move list.
    std::sort(roots.begin(), roots.end(),
              [](const Root& a, const Root& b) { return a.text < b.text; });

    std::uint64_t total = 0;
    for (const Root& root : roots) {
        if (stop.load(std::memory_order_relaxed)) return std::nullopt;
        UciPosition next = position;
        PlayHumanMove(next, root.move);
        const std::optional<std::uint64_t> nodes = CountLeaves(next, depth - 1, stop);
        if (!nodes) return std::nullopt;
        onLine(PerftLine{root.text, *nodes});
        total += *nodes;
    }
    return total;
}

PerftReport PerftDivide(const UciPosition& position, int depth) {
    const std::atomic<bool> never{false};
    PerftReport report;
    // Nothing raises the flag, and a raised flag is the only cause of an empty result, so there is
    // a value to dereference.
    report.total = *PerftDivide(position, depth, never,
                                [&](const PerftLine& line) { report.lines.push_back(line); });
    return report;
}

}  // namespace darv
