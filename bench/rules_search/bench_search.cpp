// ChooseComputerMove at levels 3 and 4 over a fixed set of positions; the side to move is
// turned to be the computer's (negative) pieces. Counters: generator visits per search and per
// second.
#include <benchmark/benchmark.h>

#include <string>

#include "opponent/search.h"
#include "rules/fen.h"
#include "rules/position.h"

namespace darv {
namespace {

// The name is a phase and a title joined by a slash, so that a benchmark filter can pick one
// phase; the FEN text has the first four fields only, without the move counters.
struct NamedPosition {
    const char* name;
    const char* fen;
};

// clang-format off
constexpr NamedPosition kPositions[] = {
    {"Opening/Start",        "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -"},
    {"Opening/KingsKnight",  "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq -"},
    {"Opening/Italian",      "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq -"},
    {"Opening/Sicilian",     "rnbqkb1r/pp2pppp/3p1n2/8/3NP3/8/PPP2PPP/RNBQKB1R w KQkq -"},
    {"Middlegame/Kiwipete",  "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -"},
    {"Middlegame/Open",      "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - -"},
    {"Middlegame/QueensGambit", "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ -"},
    {"Middlegame/Fianchetto", "2rq1rk1/pb1nbppp/1p2pn2/3p4/2PP4/1PN1PN2/PB2BPPP/R2Q1RK1 w - -"},
    {"Middlegame/Isolani",   "r2qr1k1/1p1b1pp1/p1nbpn1p/8/3P4/P1NB1N1P/1P2QPP1/R1B2RK1 b - -"},
    {"Endgame/RookPawns",    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -"},
    {"Endgame/KingPawn",     "8/8/4k3/3p4/3P4/4K3/8/8 w - -"},
    {"Endgame/BackRank",     "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - -"},
    {"Endgame/Bishop",       "8/5pk1/6p1/8/3B4/6P1/5PK1/8 b - -"},
};
// clang-format on

// Always the same number, so every run searches the same tree.
class FixedRandom final : public RandomSource {
public:
    float NextUniform() override { return 0.37f; }
};

void SearchPosition(benchmark::State& benchState, const char* fen, int level) {
    // A text that does not parse marks this benchmark as failed and returns before the timed loop;
    // the other benchmarks still run.
    const std::optional<FenPosition> position = BoardFromFen(fen);
    if (!position) {
        benchState.SkipWithError("bad position");
        return;
    }
    Board start = position->board;
    ShownBoard work;
    RotateBoard(start, work);  // the side to move becomes the computer's
    const OpponentSettings settings{.level = static_cast<std::int16_t>(level), .stopScore = 999.0f};
    SearchRecord record;
    // Looked up after the board has been turned, because turning moves the king to another square.
    FindHumanKing(start, record.humanKingFile, record.humanKingRow);

    FixedRandom random;
    NoSearchHooks hooks;
    std::uint64_t visits = 0;
    std::uint64_t evaluations = 0;
    for (auto _ : benchState) {
        // Each search gets its own copy, so nothing it leaves on the board reaches the next one;
        // the copying is timed with the search.
        Board board = start;
        const SearchResult result = ChooseComputerMove(board, settings, 0, record, random, hooks);
        benchmark::DoNotOptimize(result);
        visits += result.stats.visits;
        evaluations += result.stats.evaluations;
    }
    // The sums cover all iterations, so the two per-search figures divide them: 3 searches of 1200
    // visits sum to 3600 and show 1200.
    const auto searches = static_cast<double>(benchState.iterations());
    benchState.counters["visits/search"] = static_cast<double>(visits) / searches;
    benchState.counters["evals/search"] = static_cast<double>(evaluations) / searches;
    // The library divides a rate counter by the elapsed time, so it takes the sum and not the
    // average.
    benchState.counters["visits/s"] =
        benchmark::Counter(static_cast<double>(visits), benchmark::Counter::kIsRate);
}

// Runs while static objects are initialised, before main, so that the 2 levels times 13 positions
// are 26 registered benchmarks by the time the library looks for them, from Level3/Opening/Start
// on.
const bool kRegistered = [] {
    for (int level : {3, 4}) {
        for (const NamedPosition& position : kPositions) {
            const std::string name = "Level" + std::to_string(level) + "/" + position.name;
            benchmark::RegisterBenchmark(name.c_str(), SearchPosition, position.fen, level)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace darv
