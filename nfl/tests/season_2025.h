// SPDX-License-Identifier: MIT
#pragma once
// The shipped 2025 NFL season (data/nfl2025/games.csv) read as Import Season reads it
// into a new schedule of the NFL league: every game of the regular season in kickoff
// order with the results and spreads the file has (through week 14).
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

#include "core/open_data_games.h"
#include "core/schedule.h"
#include "core/schedule_csv.h"

namespace varno::nfl::testing {

inline PoolSchedule season2025() {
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

} // namespace varno::nfl::testing
