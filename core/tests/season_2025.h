// SPDX-License-Identifier: MIT
#pragma once
// The 2025 NFL season of data/nfl2025/ for tests: the open NFL data's games file as
// shipped, and the schedule a new pool makes of it.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "core/open_data_games.h"
#include "core/schedule.h"

namespace varno::testing {

inline std::string openDataGamesPath2025() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../data/nfl2025/games.csv")
        .string();
}

inline std::string openDataGames2025() {
    std::ifstream in(openDataGamesPath2025(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline PoolSchedule season2025() {
    const SeasonCsvRead read = readOpenDataSeason(openDataGames2025(), 2025);
    PoolSchedule schedule;
    EXPECT_TRUE(read.accepted());
    EXPECT_TRUE(scheduleFromSeason(read.season, 2025, schedule));
    return schedule;
}

} // namespace varno::testing
