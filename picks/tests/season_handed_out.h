// SPDX-License-Identifier: MIT
#pragma once
// Seasons an administrator hands out to the players, for tests: a pool's schedule written
// as its NFLSCHED.DTW into the players' folder. The NFL season is 2025 from the shipped
// open data (week 1: 16 games, DAL at PHI first); the 1995 one is the pool's own order
// of the games, not the order of the table built into the picks program.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "core/open_data_games.h"
#include "core/schedule.h"
#include "core/tests/season_1995.h"

namespace varno::testing {

inline PoolSchedule nflSeason2025() {
    const auto path =
        std::filesystem::path(__FILE__).parent_path() / "../../data/nfl2025/games.csv";
    std::ifstream in(path, std::ios::binary);
    const std::string csv{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const SeasonCsvRead read = readOpenDataSeason(csv, 2025);
    EXPECT_TRUE(read.accepted()) << path;
    PoolSchedule schedule(leagueNfl());
    EXPECT_TRUE(scheduleFromSeason(read.season, 2025, schedule));
    return schedule;
}

// The pool's schedule of the league: the NFL's 2025 season, or 1995 in the pool's order.
inline PoolSchedule poolSeasonOf(const League& league) {
    return &league == &leagueNfl() ? nflSeason2025() : season1995("schedule.csv");
}

// The schedule as the administrator copies it into the players' folder.
inline void handOut(const PoolSchedule& schedule, const std::filesystem::path& folder,
                    const char* name = ScheduleFileName) {
    ASSERT_TRUE(SaveScheduleFile(schedule, (folder / name).string()));
}

} // namespace varno::testing
