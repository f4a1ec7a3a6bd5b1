// SPDX-License-Identifier: MIT
// The players file of 1,500 players with a season of picks: its load and its save, each
// against what the disk and a plain decode cost for the same bytes in the same run (in
// turn, medians), so the ratio does not depend on the machine.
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

// `count` players (and the consensus player) with names, random picks and guesses for
// every week.
std::unique_ptr<PlayerList> makePlayers(int count) {
    std::mt19937 random(1995);
    auto players = std::make_unique<PlayerList>(30, 30);
    players->insert(std::make_unique<PlayerRecord>(ConsensusPoolName, true));
    for (int i = 0; i < count; ++i) {
        auto player =
            std::make_unique<PlayerRecord>("P" + std::to_string(10000 + i).substr(1), true);
        player->setIdentity("Player " + std::to_string(i), "Office " + std::to_string(i % 40),
                            "555-0100", "");
        for (int week = 1; week <= 17; ++week) {
            for (int slot = 0; slot < 15; ++slot)
                player->week(week).picks[std::size_t(slot)] = TeamId(1 + random() % 30);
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

} // namespace
} // namespace varno

BENCHMARK_MAIN();
