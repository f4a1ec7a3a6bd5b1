// SPDX-License-Identifier: MIT
#pragma once
// Seasons an administrator hands out to the players, for tests: a pool's schedule written
// as its NFLSCHED.DTW into the players' folder. The NFL season is 2025 from the shipped
// open data (week 1: 16 games, DAL at PHI first); the 1995 one is the pool's own order
// of the games, not the order of the table built into the picks program.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/schedule.h"
#include "core/tests/season_1995.h"
#include "core/tests/season_2025.h"

namespace varno::testing {

// The pool's schedule of the league: the NFL's 2025 season, or 1995 in the pool's order.
inline PoolSchedule poolSeasonOf(const League& league) {
    return &league == &leagueNfl() ? season2025() : season1995("schedule.csv");
}

// The schedule as the administrator copies it into the players' folder.
inline void handOut(const PoolSchedule& schedule, const std::filesystem::path& folder,
                    const char* name = ScheduleFileName) {
    ASSERT_TRUE(SaveScheduleFile(schedule, (folder / name).string()));
}

} // namespace varno::testing
