// SPDX-License-Identifier: MIT
// The who-can-still-win window of a week with every game open, spreads off and 60 % of
// the picks left out: from the command to the window exposed on the screen, against the
// search alone in the same run; what the window adds is the difference of the medians.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "nfl/bench/open_week_pool.h"
#include "nfl/qt/who_can_win_window.h"
#include "testing/bench_timing.h"
#include "testing/qt/offscreen_bench_main.h"
#include "testing/silent_port.h"

namespace varno::nfl {
namespace {

using bench::OpenWeek;
using Clock = testing::BenchClock;
using testing::median;
using testing::secondsSince;

constexpr int Missing = 60;

void BM_WhoCanWinWindowOverSearch(benchmark::State& state) {
    const std::unique_ptr<Pool> pool = bench::openWeekPool(Missing, int(state.range(0)));
    const ScoringRules rules = ScoringRules::fromConfig(pool->config);
    testing::SilentPort port;
    std::vector<double> searches, windows;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(WhoCanWin::find(pool->schedule, *pool->players, OpenWeek, rules));
        searches.push_back(secondsSince(start));

        start = Clock::now();
        WhoCanWinWindow* window =
            openWhoCanWinWindow(nullptr, *pool, port, OpenWeek, "Who Can Still Win");
        if (window == nullptr || !QTest::qWaitForWindowExposed(window)) {
            state.SkipWithError("the window did not show");
            return;
        }
        windows.push_back(secondsSince(start));
        state.SetIterationTime(windows.back());
        delete window;
    }
    const double search = median(searches), window = median(windows);
    state.counters["search_ms"] = 1000 * search;
    state.counters["window_ms"] = 1000 * window;
    state.counters["over_search_ms"] = 1000 * (window - search);
}
BENCHMARK(BM_WhoCanWinWindowOverSearch)
    ->Arg(150)
    ->Arg(1500)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace varno::nfl

int main(int argc, char** argv) {
    return varno::testing::runOffscreenBenchmarks(argc, argv);
}
