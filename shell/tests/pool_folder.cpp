// SPDX-License-Identifier: MIT
#include "shell/tests/pool_folder.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "core/players_file.h"
#include "core/schedule.h"

namespace varno::testing {

// Gives one test a temporary directory of its own and makes it the process's working directory, so
// that relative names such as PLAYERS.DTW land there. The constructor remembers the directory it
// came from and the destructor goes back to it, so folders that overlap must end in the reverse
// order of their making. The write helpers fill records in memory and save them through the core's
// own savers.
PoolFolder::PoolFolder() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "varno-pool-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern must be a writable string and holds the
    // real name afterwards.
    if (!mkdtemp(pattern.data()))
        ADD_FAILURE() << "no temporary folder";
    dir_ = pattern;
    std::filesystem::current_path(dir_);
}

PoolFolder::~PoolFolder() {
    // Leave the directory before deleting it; the error_code overload keeps a failed removal from
    // throwing out of the destructor.
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void PoolFolder::writePlayers(const std::vector<std::string>& poolNames, const League& league) {
    Pool pool;
    pool.schedule = PoolSchedule(league);
    pool.players = std::make_unique<PlayerList>();
    // The consensus player comes on top of the names given: {"AL", "BOB"} makes a file of three
    // players.
    auto consensus = std::make_unique<PlayerRecord>(ConsensusPoolName, true, league);
    consensus->setIdentity(ConsensusFullName, "", "", "");
    pool.players->insert(std::move(consensus));
    for (const auto& name : poolNames) {
        auto player = std::make_unique<PlayerRecord>(name, true, league);
        player->week(1).picks[0] = 5;
        player->week(1).tiebreaker = 41;
        player->week(1).correct = 1;
        pool.players->insert(std::move(player));
    }
    ASSERT_TRUE(SavePlayersFile(pool));
}

void decideLastGame(PoolSchedule& schedule, int week) {
    GameRecord* last = schedule.lastGame(week);
    last->setVisitor(1);
    last->setHome(2);
    last->setWinner(2);
    last->setWinPoints(24);
    last->setLosePoints(17);
}

void PoolFolder::writeSchedule(const std::vector<int>& completeWeeks, const League& league) {
    PoolSchedule schedule(league);
    for (int week : completeWeeks)
        decideLastGame(schedule, week);
    ASSERT_TRUE(SaveScheduleFile(schedule, ScheduleFileName));
}

void PoolFolder::writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
}

std::uintmax_t PoolFolder::fileSize(const std::string& name) const {
    std::error_code error;
    // A missing file gives 0 instead of an exception, so 0 alone does not tell it from an empty
    // one.
    const auto size = std::filesystem::file_size(dir_ / name, error);
    return error ? 0 : size;
}

bool PoolFolder::exists(const std::string& name) const {
    return std::filesystem::exists(dir_ / name);
}

} // namespace varno::testing
