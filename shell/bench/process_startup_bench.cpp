// SPDX-License-Identifier: MIT
// VARNOW against a bare Qt main window and against a plain Qt window showing the same
// text (menus, buttons, status line, title) as whole processes: from the spawn to the
// first exposed window, and on to the end of the process after the window is closed,
// with the peak memory of each. All run alike on a private X server in turn in the same
// run, so the ratios do not depend on the machine.
//
// ru_maxrss of a child counts the memory of the process it was spawned from as well, so
// this harness links no Qt and checks that it stays smaller than what it measures.
#include <benchmark/benchmark.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/bench/child_process.h"
#include "shell/bench/full_pool.h"
#include "shell/bench/virtual_screen.h"

namespace {

namespace fs = std::filesystem;
using namespace varno::bench;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds Patience{20000};

struct StartFigures {
    double exposedSeconds = 0;
    double endedSeconds = 0;
    double peakMb = 0;
};

// A home of its own for the programs: VARNOW's settings and anything Qt keeps.
class ScratchHome {
public:
    ScratchHome() {
        std::string pattern = (fs::temp_directory_path() / "varno-bench-home-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
        fs::create_directories(path_ / "config");
        fs::create_directories(path_ / "runtime");
        fs::permissions(path_ / "runtime", fs::perms::owner_all);
    }
    ~ScratchHome() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

    std::vector<std::string> environment(const VirtualScreen& screen) const {
        const char* path = std::getenv("PATH");
        return {"PATH=" + std::string(path ? path : "/usr/bin:/bin"), "LANG=C.UTF-8",
                "HOME=" + path_.string(), "XDG_CONFIG_HOME=" + (path_ / "config").string(),
                "XDG_RUNTIME_DIR=" + (path_ / "runtime").string(),
                // No session bus, and none started on demand: both programs find that
                // out at once instead of searching PATH for a launcher.
                "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (path_ / "runtime" / "no-bus").string(),
                "DISPLAY=" + screen.display(), "QT_QPA_PLATFORM=xcb"};
    }

private:
    fs::path path_;
};

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One start of program in the pool folder: until its first window is exposed, then
// closed like a user closes it, until the process has ended.
std::optional<StartFigures> startAndClose(VirtualScreen& screen, const ScratchHome& home,
                                          const char* program, std::string& error) {
    const auto start = Clock::now();
    const pid_t pid = spawnProgram(
        {program}, {.environment = home.environment(screen), .directory = fullPool()}, error);
    if (!pid)
        return std::nullopt;
    const int pidFd = processFd(pid);
    if (pidFd < 0) {
        killProcess(pid);
        error = "no pidfd for the started program";
        return std::nullopt;
    }
    StartFigures figures;
    std::optional<xcb_window_t> window;
    while (!window) {
        pollfd fds[] = {{screen.eventFd(), POLLIN, 0}, {pidFd, POLLIN, 0}};
        if (poll(fds, 2, int(Patience.count())) <= 0 || fds[1].revents) {
            killProcess(pid);
            close(pidFd);
            error = std::string(program) + " showed no window";
            return std::nullopt;
        }
        window = screen.takeMappedWindow(pid);
    }
    figures.exposedSeconds = secondsSince(start);
    screen.askToClose(*window);
    const std::optional<ProcessEnd> end = waitForEnd(pid, pidFd, Patience);
    close(pidFd);
    if (!end) {
        killProcess(pid);
        error = std::string(program) + " did not end when its window was closed";
        return std::nullopt;
    }
    figures.endedSeconds = secondsSince(start);
    if (!WIFEXITED(end->status) || WEXITSTATUS(end->status) != 0) {
        error = std::string(program) + " did not end normally";
        return std::nullopt;
    }
    figures.peakMb = double(end->peakResidentKb) / 1024;
    return figures;
}

double ownPeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void BM_ProcessStartUpAgainstBareWindow(benchmark::State& state) {
    std::string error;
    const std::unique_ptr<VirtualScreen> screen = VirtualScreen::start(error);
    if (!screen) {
        state.SkipWithError(error.c_str());
        return;
    }
    const ScratchHome home;
    // Once each before timing: the first start reads the libraries from the disk, and
    // VARNOW's first start writes its settings file.
    for (const char* program : {VARNOW_PATH, BARE_WINDOW_PATH, TEXT_WINDOW_PATH})
        if (!startAndClose(*screen, home, program, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    StartFigures varnow, bare, text;
    const auto add = [](StartFigures& sum, const StartFigures& one) {
        sum.exposedSeconds += one.exposedSeconds;
        sum.endedSeconds += one.endedSeconds;
        sum.peakMb = std::max(sum.peakMb, one.peakMb);
    };
    for (auto _ : state) {
        const auto v = startAndClose(*screen, home, VARNOW_PATH, error);
        const auto b = v ? startAndClose(*screen, home, BARE_WINDOW_PATH, error) : std::nullopt;
        const auto t = b ? startAndClose(*screen, home, TEXT_WINDOW_PATH, error) : std::nullopt;
        if (!t) {
            state.SkipWithError(error.c_str());
            return;
        }
        add(varnow, *v);
        add(bare, *b);
        add(text, *t);
        state.SetIterationTime(v->endedSeconds);
    }
    if (ownPeakMb() >= bare.peakMb) {
        state.SkipWithError("the harness outgrew the bare window: peak memory would be its own");
        return;
    }
    const double n = double(state.iterations());
    state.counters["varnow_exposed_ms"] = 1000 * varnow.exposedSeconds / n;
    state.counters["bare_exposed_ms"] = 1000 * bare.exposedSeconds / n;
    state.counters["varnow_ended_ms"] = 1000 * varnow.endedSeconds / n;
    state.counters["bare_ended_ms"] = 1000 * bare.endedSeconds / n;
    state.counters["varnow_peak_mb"] = varnow.peakMb;
    state.counters["bare_peak_mb"] = bare.peakMb;
    state.counters["exposed_ratio"] = varnow.exposedSeconds / bare.exposedSeconds;
    state.counters["wall_ratio"] = varnow.endedSeconds / bare.endedSeconds;
    state.counters["memory_ratio"] = varnow.peakMb / bare.peakMb;
    state.counters["text_exposed_ms"] = 1000 * text.exposedSeconds / n;
    state.counters["text_ended_ms"] = 1000 * text.endedSeconds / n;
    state.counters["text_peak_mb"] = text.peakMb;
    state.counters["text_exposed_ratio"] = varnow.exposedSeconds / text.exposedSeconds;
    state.counters["text_wall_ratio"] = varnow.endedSeconds / text.endedSeconds;
    state.counters["text_memory_ratio"] = varnow.peakMb / text.peakMb;
}
BENCHMARK(BM_ProcessStartUpAgainstBareWindow)
    ->UseManualTime()
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    removeFullPool();
    return 0;
}
