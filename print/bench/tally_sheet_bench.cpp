// SPDX-License-Identifier: MIT
// The tally sheet of week 10 for a full roster of 150 players, 15 games a week with
// results and spreads, the season standings through week 9 below the grids: the whole
// job (the standings, the layout and every page) on the recording device.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "core/user_port.h"
#include "print/tally_sheet_printout.h"
#include "print/tests/sheet_pool_fixture.h"
#include "testing/silent_port.h"

namespace varno::print {
namespace {

constexpr int Week = 10;

using testing::SilentPort;

void BM_TallySheet(benchmark::State& state) {
    testing::SheetPool pool;
    pool.fillSpreadSeason(Week);
    pool.addPlayers(int(state.range(0)));
    SilentPort port;
    int pages = 0;
    for (auto _ : state) {
        TallySheetPrintout sheet(pool.pool, port, {Week, "Pay up by Friday", false});
        RecordingDevice device;
        preparePrintout(sheet, device);
        benchmark::DoNotOptimize(printPages(sheet, device, {}));
        pages = device.pagesBegun();
        benchmark::ClobberMemory();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_TallySheet)->Arg(150)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace varno::print

BENCHMARK_MAIN();
