// SPDX-License-Identifier: MIT
#pragma once
// The real 1995 season of data/nfl1995/ as a schedule, for tests: "schedule.csv" in the
// pool's game order, "companion.csv" in the players' program's.
#include <filesystem>

#include <gtest/gtest.h>

#include "core/schedule_csv.h"

namespace varno::testing {

inline PoolSchedule season1995(const char* file) {
    const auto csvPath =
        std::filesystem::path(__FILE__).parent_path() / "../../data/nfl1995" / file;
    PoolSchedule season;
    CsvProblem problem;
    EXPECT_TRUE(scheduleFromCsvFile(csvPath.string(), season, problem))
        << file << ": " << problem.text();
    return season;
}

} // namespace varno::testing
