// SPDX-License-Identifier: MIT
// How much longer VARNOW takes than an empty Qt window to reach a shown main window,
// with a full pool: 150 players with a season of picks, every result entered. Both are
// timed in the same run, so the ratio does not depend on the machine.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "shell/bench/full_pool.h"
#include "shell/main_program.h"
#include "shell/qt/main_window.h"
#include "ui/qt_user_port.h"
#include "ui/screen_metrics.h"

namespace {

namespace fs = std::filesystem;
using varno::bench::fullPool;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One start: settings, both pool files, the window built and shown on the screen.
double startVarnow(const varno::ui::ScreenMetrics& screen) {
    const auto start = Clock::now();
    varno::ui::QtUserPort port; // both files are there: nothing is asked
    varno::shell::MainProgram program((fullPool() / "VARNOW.INI").string());
    varno::shell::MainWindow window(program, port, screen);
    if (!window.setUp())
        std::abort();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::abort();
    const double seconds = secondsSince(start);
    window.shutDown();
    return seconds;
}

double startBareWindow() {
    const auto start = Clock::now();
    QMainWindow window;
    window.resize(512, 440);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::abort();
    return secondsSince(start);
}

void BM_StartUpAgainstBareWindow(benchmark::State& state) {
    fs::current_path(fullPool());
    const varno::ui::ScreenMetrics screen = varno::ui::measureScreen();
    double varnow = 0, bare = 0;
    for (auto _ : state) {
        const double v = startVarnow(screen);
        bare += startBareWindow();
        varnow += v;
        state.SetIterationTime(v);
    }
    const double n = double(state.iterations());
    state.counters["varnow_ms"] = 1000 * varnow / n;
    state.counters["bare_ms"] = 1000 * bare / n;
    state.counters["ratio"] = varnow / bare;
}
BENCHMARK(BM_StartUpAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    varno::bench::removeFullPool();
    return 0;
}
