#include "tools/darvuci/perft_divide.h"

#include <algorithm>

#include "rules/perft.h"

namespace darv {

PerftReport PerftDivide(const UciPosition& position, int depth) {
    PerftReport report;
    if (depth <= 0) {
        report.total = 1;
        return report;
    }
    for (const HumanMove& move : ListHumanLegalMoves(position.fen.board, position.fen.mover)) {
        UciPosition next = position;
        PlayHumanMove(next, move);
        const std::uint64_t nodes =
            Perft(next.fen.board, next.fen.mover, next.fen.other, depth - 1);
        report.lines.push_back({FormatUciMove(UciMoveOf(position, move)), nodes});
        report.total += nodes;
    }
    std::sort(report.lines.begin(), report.lines.end(),
              [](const PerftLine& a, const PerftLine& b) { return a.move < b.move; });
    return report;
}

}  // namespace darv
