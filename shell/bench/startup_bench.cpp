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

#include "core/players_file.h"
#include "core/schedule.h"
#include "shell/main_program.h"
#include "shell/qt/main_window.h"
#include "ui/qt_user_port.h"
#include "ui/screen_metrics.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The pool folder every run starts in; made once.
fs::path fullPool() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "varno-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        const fs::path path = pattern;
        varno::PoolSchedule schedule;
        for (int week = 1; week <= 17; ++week)
            for (int slot = 0; slot < 15; ++slot) {
                varno::GameRecord& game = schedule.game(week, slot);
                game.setVisitor(varno::TeamId(1 + (slot * 2 + week) % 30));
                game.setHome(varno::TeamId(1 + (slot * 2 + week + 1) % 30));
                game.setWinner(slot % 2 ? game.home() : game.visitor());
                game.setWinPoints(24);
                game.setLosePoints(17);
            }
        varno::Pool pool;
        pool.PlayersFilePath = (path / varno::PlayersFileName).string();
        pool.players = std::make_unique<varno::PlayerList>();
        auto consensus = std::make_unique<varno::PlayerRecord>(varno::ConsensusPoolName, true);
        pool.players->insert(std::move(consensus));
        for (int p = 0; p < 150; ++p) {
            auto player = std::make_unique<varno::PlayerRecord>("P" + std::to_string(p), true);
            player->setIdentity("Player " + std::to_string(p), "Office", "555-0100", "");
            for (int week = 1; week <= 17; ++week) {
                for (int slot = 0; slot < 15; ++slot)
                    player->week(week).picks[std::size_t(slot)] =
                        (p + slot) % 2 ? schedule.game(week, slot).home()
                                       : schedule.game(week, slot).visitor();
                player->week(week).tiebreaker = std::int16_t(30 + p % 20);
            }
            pool.players->insert(std::move(player));
        }
        if (!varno::SavePlayersFile(pool) ||
            !varno::SaveScheduleFile(schedule, (path / varno::ScheduleFileName).string()))
            std::abort();
        return path;
    }();
    return dir;
}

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
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(fullPool(), ignored);
    return 0;
}
