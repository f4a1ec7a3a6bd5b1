// SPDX-License-Identifier: MIT
// Who can still win for a 15-game week with every game still open and 150 players
// whose random picks and guesses keep most of them in with a chance. The spreads are
// half points under the Favorite method, so no result credits everybody; in the harder
// case players leave games unpicked, which leaves them games they gain nothing from
// whatever the result, and those are searched. The NFL's week of 16 games is timed against
// it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "nfl/bench/open_week_pool.h"
#include "nfl/who_can_win.h"
#include "testing/bench_timing.h"

namespace varno::nfl {
namespace {

using bench::OpenWeek;
using bench::openWeekPool;

using testing::median;

constexpr int Players = 150;
constexpr int LargePool = 10 * Players;
constexpr ScoringRules SpreadsOn{true, SpreadMethod::Favorite};

void BM_WhoCanWin(benchmark::State& state) {
    const std::unique_ptr<Pool> pool = openWeekPool(int(state.range(0)), Players);
    int alive = 0;
    for (auto _ : state) {
        WhoCanWin found = WhoCanWin::find(pool->schedule, *pool->players, OpenWeek, SpreadsOn);
        alive = 0;
        for (const PlayerChance& chance : found.players)
            alive += chance.chance != WinChance::Out;
        benchmark::DoNotOptimize(found);
    }
    state.counters["alive"] = alive;
}
// 0: every game picked; 30, 60 and 90: that share of the picks left out.
BENCHMARK(BM_WhoCanWin)->Arg(0)->Arg(30)->Arg(60)->Arg(90)->Unit(benchmark::kMillisecond);

double secondsToFind(const Pool& pool) {
    const auto start = std::chrono::steady_clock::now();
    WhoCanWin found = WhoCanWin::find(pool.schedule, *pool.players, OpenWeek, SpreadsOn);
    benchmark::DoNotOptimize(found);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Ten times the players against the usual pool, both searched in turn in the same run
// (medians): a search that weighed every player against every other would grow a
// hundredfold.
void BM_WhoCanWinTenfoldPool(benchmark::State& state) {
    const std::unique_ptr<Pool> usual = openWeekPool(int(state.range(0)), Players);
    const std::unique_ptr<Pool> large = openWeekPool(int(state.range(0)), LargePool);
    std::vector<double> usualTimes, largeTimes;
    for (auto _ : state) {
        usualTimes.push_back(secondsToFind(*usual));
        largeTimes.push_back(secondsToFind(*large));
        state.SetIterationTime(largeTimes.back());
    }
    const double usualMedian = median(usualTimes), largeMedian = median(largeTimes);
    state.counters["players_150_ms"] = 1000 * usualMedian;
    state.counters["players_1500_ms"] = 1000 * largeMedian;
    state.counters["ratio"] = largeMedian / usualMedian;
}
BENCHMARK(BM_WhoCanWinTenfoldPool)->Arg(60)->UseManualTime()->Unit(benchmark::kMillisecond);

// The NFL's 16-game week against the 1995 league's 15, 150 players each, searched in turn
// in the same run (medians): the league's values must not make the search slower than
// its one more game does.
void BM_WhoCanWinNflAgainst1995(benchmark::State& state) {
    const std::unique_ptr<Pool> pool1995 = openWeekPool(int(state.range(0)), Players);
    const std::unique_ptr<Pool> nfl = openWeekPool(int(state.range(0)), Players, leagueNfl());
    std::vector<double> times1995, nflTimes;
    for (auto _ : state) {
        times1995.push_back(secondsToFind(*pool1995));
        nflTimes.push_back(secondsToFind(*nfl));
        state.SetIterationTime(nflTimes.back());
    }
    const double median1995 = median(times1995), nflMedian = median(nflTimes);
    state.counters["league_1995_ms"] = 1000 * median1995;
    state.counters["nfl_ms"] = 1000 * nflMedian;
    state.counters["ratio"] = nflMedian / median1995;
}
BENCHMARK(BM_WhoCanWinNflAgainst1995)->Arg(60)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace varno::nfl

BENCHMARK_MAIN();
