// SPDX-License-Identifier: MIT
#pragma once
// The 2025 NFL season of data/nfl2025/ (the open data's games file as shipped) as a new
// NFL pool's schedule, for tests: every regular-season game in kickoff order with the
// results and spreads the file has.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "core/open_data_games.h"
#include "core/schedule.h"

namespace varno::testing {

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

} // namespace varno::testing
