// SPDX-License-Identifier: MIT
// The players file of 1,500 players with a season of picks: its load and its save, each
// against what the disk and a plain decode cost for the same bytes in the same run (in
// turn, medians), so the ratio does not depend on the machine. And a whole pool of each
// league (its schedule and its players file) loaded and saved, the NFL pool against the
// 1995 pool of as many players in the same run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/object_stream.h"
#include "core/players_file.h"
#include "core/players_load.h"
#include "core/pool.h"
#include "core/schedule.h"
#include "testing/bench_timing.h"
#include "testing/silent_port.h"

namespace varno {
namespace {

namespace fs = std::filesystem;
using Clock = testing::BenchClock;
using testing::median;
using testing::secondsSince;

// A folder of its own, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "varno-players-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// `count` players (and the consensus player) of the league with names, random picks of
// its teams and guesses for every week it offers.
std::unique_ptr<PlayerList> makePlayers(int count, const League& league = league1995()) {
    std::mt19937 random(1995);
    auto players = std::make_unique<PlayerList>(30, 30);
    players->insert(makeConsensusPlayer(league));
    const std::vector<TeamId>& teams = league.teams();
    for (int i = 0; i < count; ++i) {
        auto player =
            std::make_unique<PlayerRecord>("P" + std::to_string(10000 + i).substr(1), true, league);
        player->setIdentity("Player " + std::to_string(i), "Office " + std::to_string(i % 40),
                            "555-0100", "");
        for (int week = 1; week <= league.weeksOffered; ++week) {
            for (int slot = 0; slot < league.slotsPerWeek; ++slot)
                player->week(week).picks[std::size_t(slot)] = teams[random() % teams.size()];
            player->week(week).tiebreaker = std::int16_t(20 + random() % 40);
        }
        players->insert(std::move(player));
    }
    return players;
}

std::vector<std::uint8_t> fileBytes(const fs::path& path) {
    std::vector<std::uint8_t> bytes(std::size_t(fs::file_size(path)));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::read(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
        std::abort();
    ::close(fd);
    return bytes;
}

// The yardstick of a load: one read of the whole file and the records decoded from it,
// nothing kept but the records.
double plainLoad(const fs::path& path) {
    const auto start = Clock::now();
    const std::vector<std::uint8_t> bytes = fileBytes(path);
    MemoryDevice device(bytes);
    ObjectStream in(device, TypeRegistry::mainProgram());
    in.seek(PlayersListOffset);
    std::unique_ptr<Streamable> list = in.readObject();
    if (!list)
        std::abort();
    benchmark::DoNotOptimize(list);
    return secondsSince(start);
}

// The yardstick of a save: the same bytes written to a temporary file, synced and
// renamed over the file; and with the folder synced after it, as a save must for the
// rename to last.
double plainSave(const fs::path& path, const std::vector<std::uint8_t>& bytes, bool syncFolder) {
    const auto start = Clock::now();
    const fs::path temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0)
        std::abort();
    if (syncFolder) {
        const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0 || ::fsync(folder) != 0 || ::close(folder) != 0)
            std::abort();
    }
    return secondsSince(start);
}

// A pool of `count` players saved in `folder`, as the benchmarks' starting point.
void saveNewPool(Pool& pool, const ScratchFolder& folder, int count) {
    pool.PlayersFilePath = (folder.path() / PlayersFileName).string();
    pool.players = makePlayers(count);
    if (!SavePlayersFile(pool))
        std::abort();
}

void BM_PlayersFileLoad(benchmark::State& state) {
    const ScratchFolder folder;
    Pool pool;
    saveNewPool(pool, folder, int(state.range(0)));
    testing::SilentPort port;
    std::vector<double> loads, plain;
    for (auto _ : state) {
        plain.push_back(plainLoad(pool.PlayersFilePath));
        Pool loaded;
        loaded.PlayersFilePath = pool.PlayersFilePath;
        const auto start = Clock::now();
        if (LoadPlayersFile(loaded, port) != PlayersFileLoad::Loaded)
            std::abort();
        loads.push_back(secondsSince(start));
        state.SetIterationTime(loads.back());
    }
    state.counters["load_ms"] = 1000 * median(loads);
    state.counters["read_and_decode_ms"] = 1000 * median(plain);
    state.counters["ratio"] = median(loads) / median(plain);
    state.counters["file_kB"] = double(fs::file_size(pool.PlayersFilePath)) / 1024;
}
BENCHMARK(BM_PlayersFileLoad)->Arg(1500)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlayersFileSave(benchmark::State& state) {
    const ScratchFolder folder;
    Pool pool;
    saveNewPool(pool, folder, int(state.range(0)));
    const std::vector<std::uint8_t> bytes = fileBytes(pool.PlayersFilePath);
    const fs::path yardstick = folder.path() / "PLAIN.DTW";
    std::vector<double> saves, plain, synced;
    for (auto _ : state) {
        plain.push_back(plainSave(yardstick, bytes, false));
        synced.push_back(plainSave(yardstick, bytes, true));
        const auto start = Clock::now();
        if (!SavePlayersFile(pool))
            std::abort();
        saves.push_back(secondsSince(start));
        state.SetIterationTime(saves.back());
    }
    state.counters["save_ms"] = 1000 * median(saves);
    state.counters["write_sync_rename_ms"] = 1000 * median(plain);
    state.counters["ratio"] = median(saves) / median(plain);
    state.counters["with_folder_sync_ms"] = 1000 * median(synced);
    state.counters["ratio_to_folder_sync"] = median(saves) / median(synced);
}
BENCHMARK(BM_PlayersFileSave)->Arg(1500)->UseManualTime()->Unit(benchmark::kMillisecond);

// A pool of the league in `folder`: every slot of every offered week a game with a result
// and a spread, `count` players with picks for all of them, both files saved.
void saveFullPool(Pool& pool, const ScratchFolder& folder, const League& league, int count) {
    pool.schedule = PoolSchedule(league);
    const std::vector<TeamId>& teams = league.teams();
    for (int week = 1; week <= league.weeksOffered; ++week) {
        for (int slot = 0; slot < league.slotsPerWeek; ++slot) {
            GameRecord& game = pool.schedule.game(week, slot);
            game.setVisitor(teams[std::size_t(2 * slot) % teams.size()]);
            game.setHome(teams[std::size_t(2 * slot + 1) % teams.size()]);
            game.setWinner(game.home());
            game.setSpread(0.5 * (slot + week));
            game.setWinPoints(std::int16_t(24 + slot));
            game.setLosePoints(std::int16_t(slot));
        }
    }
    pool.SchedulePath = (folder.path() / ScheduleFileName).string();
    pool.PlayersFilePath = (folder.path() / PlayersFileName).string();
    pool.players = makePlayers(count, league);
    if (!SaveScheduleFile(pool.schedule, pool.SchedulePath) || !SavePlayersFile(pool))
        std::abort();
}

double loadPool(const Pool& saved, UserPort& port) {
    Pool pool;
    pool.SchedulePath = saved.SchedulePath;
    pool.PlayersFilePath = saved.PlayersFilePath;
    const auto start = Clock::now();
    if (!LoadScheduleFile(pool.schedule, pool.SchedulePath, port, saved.schedule.league()) ||
        LoadPlayersFile(pool, port) != PlayersFileLoad::Loaded)
        std::abort();
    const double seconds = secondsSince(start);
    if (pool.players->count() != saved.players->count())
        std::abort();
    return seconds;
}

double savePool(Pool& pool) {
    pool.schedule.ScheduleDirty = true;
    const auto start = Clock::now();
    if (!SaveScheduleFile(pool.schedule, pool.SchedulePath) || !SavePlayersFile(pool))
        std::abort();
    return secondsSince(start);
}

// The two pools, each step of the NFL pool timed in turn with the same step of the 1995 one.
struct LeaguePools {
    explicit LeaguePools(int count) {
        saveFullPool(nfl, nflFolder, leagueNfl(), count);
        saveFullPool(old, oldFolder, league1995(), count);
    }
    const ScratchFolder nflFolder, oldFolder;
    Pool nfl, old;
};

void BM_NflPoolLoad(benchmark::State& state) {
    LeaguePools pools(int(state.range(0)));
    testing::SilentPort port;
    std::vector<double> nfl, old;
    for (auto _ : state) {
        old.push_back(loadPool(pools.old, port));
        nfl.push_back(loadPool(pools.nfl, port));
        state.SetIterationTime(nfl.back());
    }
    state.counters["nfl_load_ms"] = 1000 * median(nfl);
    state.counters["load_1995_ms"] = 1000 * median(old);
    state.counters["ratio_to_1995"] = median(nfl) / median(old);
}
BENCHMARK(BM_NflPoolLoad)->Arg(150)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NflPoolSave(benchmark::State& state) {
    LeaguePools pools(int(state.range(0)));
    std::vector<double> nfl, old;
    for (auto _ : state) {
        old.push_back(savePool(pools.old));
        nfl.push_back(savePool(pools.nfl));
        state.SetIterationTime(nfl.back());
    }
    state.counters["nfl_save_ms"] = 1000 * median(nfl);
    state.counters["save_1995_ms"] = 1000 * median(old);
    state.counters["ratio_to_1995"] = median(nfl) / median(old);
    state.counters["nfl_files_kB"] =
        double(fs::file_size(pools.nfl.PlayersFilePath) + fs::file_size(pools.nfl.SchedulePath)) /
        1024;
    state.counters["files_1995_kB"] =
        double(fs::file_size(pools.old.PlayersFilePath) + fs::file_size(pools.old.SchedulePath)) /
        1024;
}
BENCHMARK(BM_NflPoolSave)->Arg(150)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace varno

BENCHMARK_MAIN();
