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

// Two pools searched in turn in the same run, each turn timed by the second: the medians
// of each, in milliseconds, under the two names, and their ratio, second over first.
void searchInTurn(benchmark::State& state, const Pool& first, const char* firstName,
                  const Pool& second, const char* secondName) {
    std::vector<double> firstTimes, secondTimes;
    for (auto _ : state) {
        firstTimes.push_back(secondsToFind(first));
        secondTimes.push_back(secondsToFind(second));
        state.SetIterationTime(secondTimes.back());
    }
    const double firstMedian = median(firstTimes), secondMedian = median(secondTimes);
    state.counters[firstName] = 1000 * firstMedian;
    state.counters[secondName] = 1000 * secondMedian;
    state.counters["ratio"] = secondMedian / firstMedian;
}

// Ten times the players against the usual pool: a search that weighed every player
// against every other would grow a hundredfold.
void BM_WhoCanWinTenfoldPool(benchmark::State& state) {
    const std::unique_ptr<Pool> usual = openWeekPool(int(state.range(0)), Players);
    const std::unique_ptr<Pool> large = openWeekPool(int(state.range(0)), LargePool);
    searchInTurn(state, *usual, "players_150_ms", *large, "players_1500_ms");
}
BENCHMARK(BM_WhoCanWinTenfoldPool)->Arg(60)->UseManualTime()->Unit(benchmark::kMillisecond);

// The NFL's 16-game week against the 1995 league's 15, 150 players each: the league's
// values must not make the search slower than its one more game does.
void BM_WhoCanWinNflAgainst1995(benchmark::State& state) {
    const std::unique_ptr<Pool> pool1995 = openWeekPool(int(state.range(0)), Players);
    const std::unique_ptr<Pool> nfl = openWeekPool(int(state.range(0)), Players, leagueNfl());
    searchInTurn(state, *pool1995, "league_1995_ms", *nfl, "nfl_ms");
}
BENCHMARK(BM_WhoCanWinNflAgainst1995)->Arg(60)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace varno::nfl

BENCHMARK_MAIN();
