// Half-moves per second of DARV1 playing itself at level 4, through the whole
// program: search, blink, check and draw tests, screen drawing. The headless
// clock is virtual, so pauses and tones take no real time and the figure is
// the program's own work.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>

#include "apps/all_programs.h"
#include "platform/headless/session.h"

namespace {

// The tone that comes before every computer move is shown.
constexpr double kMoveToneHz = 500.0;
// A game that has not ended within this much virtual time is cut off.
constexpr double kGameLimitSeconds = 3600.0;

struct GameResult {
    std::int64_t halfMoves = 0;
    bool ended = false;
};

GameResult PlaySelfPlayGame(std::uint8_t seed) {
    darv::HeadlessOptions options;
    options.tickLowByte = seed;
    darv::HeadlessSession session(options, darv::AllPrograms());
    session.Start("DARV1");
    session.Wait();
    session.Type(" 4y");
    session.Wait();
    session.Key("F3");
    // The game ends at the end screen, which waits for Ctrl+R or Ctrl+E.
    const darv::WaitResult result = session.Wait(kGameLimitSeconds);
    const auto& sounds = session.Sounds();
    GameResult game;
    game.halfMoves = std::count_if(sounds.begin(), sounds.end(), [](const darv::PlayedSound& s) {
        return s.frequencyHz == kMoveToneHz;
    });
    game.ended = result == darv::WaitResult::Waiting;
    return game;
}

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_SelfPlayLevel4(benchmark::State& state) {
    std::uint8_t seed = 0;
    std::int64_t halfMoves = 0;
    std::int64_t games = 0;
    std::int64_t ended = 0;
    for (auto _ : state) {
        const GameResult game = PlaySelfPlayGame(seed++);
        halfMoves += game.halfMoves;
        ++games;
        ended += game.ended ? 1 : 0;
    }
    state.counters["half_moves_per_s"] =
        benchmark::Counter(static_cast<double>(halfMoves), benchmark::Counter::kIsRate);
    state.counters["half_moves_per_game"] =
        static_cast<double>(halfMoves) / static_cast<double>(std::max<std::int64_t>(games, 1));
    state.counters["games_ended"] = static_cast<double>(ended);
    state.counters["peak_rss_kb"] = static_cast<double>(PeakResidentKilobytes());
}
BENCHMARK(BM_SelfPlayLevel4)->Unit(benchmark::kMillisecond)->Iterations(8)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
