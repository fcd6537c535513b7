/*
 * Supplies the perft tests with positions and their known leaf counts, and splits them by cost.
 * PerftCasesWhere compares a row's count with kDeepPerftNodes, and the two functions after it ask
 * for opposite halves, so a row added to the table lands in exactly one list without further
 * registration.
 */
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

namespace darv {

// The strings are plain pointers to literals, which lets the table be constexpr and keeps copies
// of a row valid for the whole run.
struct PerftCase {
    const char* name;
    const char* fen;
    int depth;
    std::uint64_t nodes;
};

// The depth is printed too because names repeat: Start alone stands in the table at depths 3, 4
// and 5.
inline void PrintTo(const PerftCase& c, std::ostream* out) {
    *out << c.name << " depth " << c.depth;
}

// The published counts of the usual perft table; each promotion counts as four moves.
inline constexpr PerftCase kPerftCases[] = {
    {"Start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 3, 8902},
    {"Start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4, 197281},
    {"Start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 4865609},
    {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 1, 48},
    {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 2, 2039},
    {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 97862},
    {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4,
     4085603},
    {"Position3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4, 43238},
    {"Position3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
    {"Position4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467},
    {"Position4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422333},
    {"Position4Mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 4,
     422333},
    {"Position5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 1, 44},
    {"Position5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
    {"Position5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4, 2103487},
    {"Position6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3,
     89890},
    {"Position6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 4,
     3894594},
};

// Counts of a million leaves and more take minutes under the sanitizers: they run in an
// optimised test, the others wherever the rules are tested.
inline constexpr std::uint64_t kDeepPerftNodes = 1000000;

inline std::vector<PerftCase> PerftCasesWhere(bool deep) {
    std::vector<PerftCase> cases;
    for (const PerftCase& c : kPerftCases) {
        // A count equal to the limit is deep. Position3 at depth 5 with 674624 leaves stays
        // shallow, Position5 at depth 4 with 2103487 is deep. Rows keep their table order.
        if ((c.nodes >= kDeepPerftNodes) == deep) cases.push_back(c);
    }
    return cases;
}
inline std::vector<PerftCase> ShallowPerftCases() {
    return PerftCasesWhere(false);
}
inline std::vector<PerftCase> DeepPerftCases() {
    return PerftCasesWhere(true);
}

}  // namespace darv
