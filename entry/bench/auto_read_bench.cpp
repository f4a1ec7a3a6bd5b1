// SPDX-License-Identifier: MIT
// AutoRead as the picks dialog runs it, player after player, in a folder holding a
// season of picks files (150 players, 17 weeks: 2,550 files), against plain reads (open,
// read, close) of the same files in the same run (in turn, medians).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/folder_files.h"
#include "core/picks_file.h"
#include "core/schedule.h"
#include "entry/auto_read.h"
#include "testing/bench_timing.h"
#include "testing/silent_port.h"

namespace varno::entry {
namespace {

namespace fs = std::filesystem;
using Clock = testing::BenchClock;
using testing::median;
using testing::secondsSince;

// Times AutoRead over a temporary folder of generated picks files, once with the folder listed for
// every call and once with a listing kept across the players. PicksFolder writes the files and
// weekSchedule builds a week whose games have the teams picked in them, so the reads are meant to
// succeed; a failed one aborts the run instead of giving a misleading time. The second benchmark
// also times plain reads and a bare listing in the same iterations and reports medians and a
// ratio.
constexpr int Week = 9;
constexpr int Weeks = 17;

std::string poolNameOf(int player) {
    // Adding 10000 and dropping the leading digit pads to four digits: player 7 gives 10007 and so
    // P0007. Numbers must stay below 10000, as player 10000 would be P0000 again.
    return "P" + std::to_string(10000 + player).substr(1);
}

// The companion's files of `players` players for every week, in a folder of their own.
class PicksFolder {
public:
    explicit PicksFolder(int players) {
        std::string pattern = (fs::temp_directory_path() / "varno-autoread-bench-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so the pattern must be a writable string and path_
        // can be set only afterwards.
        if (!mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
        for (int player = 0; player < players; ++player)
            for (int week = 1; week <= Weeks; ++week) {
                PicksFileRecord record;
                record.poolName = poolNameOf(player);
                record.week = std::int16_t(week);
                // Slot k picks team 2k + 1 or 2k + 2, the pair weekSchedule puts in the same slot,
                // so picks stay in their slots. In slot 3, player 1 gets 7 + 4 % 2 = 7 and player
                // 0 gets 7 + 3 % 2 = 8.
                for (int slot = 0; slot < SlotsPerWeek; ++slot)
                    record.picks[std::size_t(slot)] = TeamId(2 * slot + 1 + (player + slot) % 2);
                record.tiebreaker = std::int16_t(30 + player % 20);
                const std::string name =
                    picksFileName(record.poolName, week, CompanionPicksExtension);
                if (!writePicksFile((path_ / name).string(), record))
                    std::abort();
            }
    }
    ~PicksFolder() {
        // Taking an error code keeps a failed removal from throwing out of the destructor. After
        // std::abort no destructor runs, so the folder then stays behind.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    PicksFolder(const PicksFolder&) = delete;
    PicksFolder& operator=(const PicksFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

PoolSchedule weekSchedule() {
    PoolSchedule schedule;
    schedule.setGamesPerWeek(Week, SlotsPerWeek);
    for (int slot = 0; slot < SlotsPerWeek; ++slot) {
        schedule.game(Week, slot).setVisitor(TeamId(2 * slot + 1));
        schedule.game(Week, slot).setHome(TeamId(2 * slot + 2));
    }
    return schedule;
}

double plainReads(const fs::path& folder, int players) {
    const auto start = Clock::now();
    char bytes[256];
    for (int player = 0; player < players; ++player) {
        const fs::path file =
            folder / picksFileName(poolNameOf(player), Week, CompanionPicksExtension);
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::read(fd, bytes, sizeof bytes) <= 0)
            std::abort();
        ::close(fd);
    }
    return secondsSince(start);
}

double autoReads(const fs::path& folder, int players, const PoolSchedule& schedule) {
    testing::SilentPort port;
    // The clock starts before the listing is made, so whatever that costs is part of the measured
    // time.
    const auto start = Clock::now();
    // One listing for the dialog, as the picks session keeps it.
    FolderListing listing(folder.string());
    for (int player = 0; player < players; ++player) {
        PicksTexts texts;
        if (!AutoRead(texts, poolNameOf(player), Week, schedule, listing, port))
            std::abort();
    }
    return secondsSince(start);
}

double fileNamesInSeconds(const fs::path& folder) {
    const auto start = Clock::now();
    // DoNotOptimize keeps the otherwise unused result from being optimised away, and the filter
    // accepts every name.
    benchmark::DoNotOptimize(fileNamesIn(folder.string(), [](std::string_view) { return true; }));
    return secondsSince(start);
}

// The folder listed for every file, as a lookup without a kept listing does.
void BM_AutoReadListingEveryTime(benchmark::State& state) {
    const int players = int(state.range(0));
    const PicksFolder folder(players);
    const PoolSchedule schedule = weekSchedule();
    testing::SilentPort port;
    int player = 0;
    for (auto _ : state) {
        PicksTexts texts;
        if (!AutoRead(texts, poolNameOf(player), Week, schedule, folder.path().string(), port))
            std::abort();
        // Wraps round, so that iterations beyond the number of players still ask for a file that
        // exists.
        player = (player + 1) % players;
    }
    state.counters["files"] = players * Weeks;
}
BENCHMARK(BM_AutoReadListingEveryTime)->Arg(150)->Unit(benchmark::kMillisecond);

// range(0): players, each with a file for all 17 weeks.
void BM_AutoReadEveryPlayer(benchmark::State& state) {
    const int players = int(state.range(0));
    const PicksFolder folder(players);
    const PoolSchedule schedule = weekSchedule();
    std::vector<double> reads, plain, listings;
    for (auto _ : state) {
        plain.push_back(plainReads(folder.path(), players));
        reads.push_back(autoReads(folder.path(), players, schedule));
        // Only the AutoRead pass counts as the iteration's time, which is why the registration has
        // UseManualTime. Without it the plain reads and the bare listing would be counted too.
        state.SetIterationTime(reads.back());
        listings.push_back(fileNamesInSeconds(folder.path()));
    }
    state.counters["listing_ms"] = 1000 * median(listings);
    state.counters["files"] = players * Weeks;
    // A pass reads one week's file per player, so the per-file figures divide by players and not
    // by the files in the folder.
    state.counters["autoread_ms_per_file"] = 1000 * median(reads) / players;
    state.counters["raw_read_ms_per_file"] = 1000 * median(plain) / players;
    state.counters["ratio"] = median(reads) / median(plain);
}
BENCHMARK(BM_AutoReadEveryPlayer)->Arg(150)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace varno::entry

BENCHMARK_MAIN();
