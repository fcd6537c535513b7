// Perft speed of the person's rules and the time of a level-4 answer, as darvuci gives them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "opponent/levels.h"
#include "tools/darvuci/engine_move.h"
#include "tools/darvuci/perft_divide.h"

namespace darv {
namespace {

// std::get throws when the parser gives anything but a position, so a bad FEN text in the tables
// below stops the program instead of being measured.
UciPosition FromFen(const char* fen) {
    return std::get<UciPosition>(ParseFenPosition(fen));
}

// The position, the depth to count to and the total that PerftDivide must give there.
struct PerftCase {
    const char* fen;
    int depth;
    std::uint64_t nodes;
};

// The deepest counts of the perft table, checked here at full speed.
const PerftCase kDeepPerft[] = {
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 4865609},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4, 4085603},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
    {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422333},
    {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4, 2103487},
    {"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 4, 3894594},
};

void BM_Perft(benchmark::State& state) {
    // The benchmark's argument is a row of the table, so a new row also needs a higher upper end
    // in DenseRange below.
    const PerftCase& c = kDeepPerft[state.range(0)];
    const UciPosition position = FromFen(c.fen);
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        // Each iteration counts the same tree again, so the total is overwritten and not summed.
        nodes = PerftDivide(position, c.depth).total;
        benchmark::DoNotOptimize(nodes);
    }
    // Checked after the loop, outside the timing; a wrong total turns the result into an error
    // that shows both numbers.
    if (nodes != c.nodes) {
        state.SkipWithError(
            ("counted " + std::to_string(nodes) + ", published " + std::to_string(c.nodes))
                .c_str());
    }
    // The total of one pass times the passes made, divided by the elapsed time: 10 passes over
    // 674624 nodes give 6746240 to divide.
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Perft)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

struct GoCase {
    const char* phase;
    const char* fen;
};

// Positions for the level-4 answer: openings, middlegames and endgames, both sides to move.
const GoCase kGoCases[] = {
    {"opening", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
    {"opening", "rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1"},
    {"opening", "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3"},
    {"opening", "rnbqkb1r/pp2pppp/3p1n2/8/3NP3/8/PPP2PPP/RNBQKB1R w KQkq - 1 5"},
    {"middlegame", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"},
    {"middlegame", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10"},
    {"middlegame", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1"},
    {"middlegame", "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R b KQ - 0 8"},
    {"endgame", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"},
    {"endgame", "8/8/4k3/3p4/3P4/4K3/8/8 w - - 0 1"},
    {"endgame", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1"},
    {"endgame", "8/5pk1/6p1/8/3Q4/8/6PP/6K1 b - - 0 1"},
};

// One iteration is one "go": the search of the one-player program at level 4.
void BM_GoLevel4(benchmark::State& state) {
    const GoCase& c = kGoCases[state.range(0)];
    const UciPosition position = FromFen(c.fen);
    // One generator serves SetLevel and then every search, so any draws run on from one iteration
    // to the next instead of starting again; a new process begins from the same seed.
    SeededRandom random(0);
    OpponentSettings settings;
    SetLevel(settings, 4, random);
    std::uint64_t evaluations = 0;
    for (auto _ : state) {
        const EngineReply reply = ChooseEngineMove(position, settings, random, false);
        // Holds the count of the last search only, neither a sum nor an average.
        evaluations = reply.stats.evaluations;
        benchmark::DoNotOptimize(reply.move);
    }
    // The benchmark's name shows only the row number, so the phase goes into the label.
    state.SetLabel(c.phase);
    state.counters["evaluations"] = static_cast<double>(evaluations);
}
BENCHMARK(BM_GoLevel4)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace darv
