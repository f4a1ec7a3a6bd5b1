#pragma once
// The shipped 1995 season for the picks program's tests: the companion's table made the
// way the build makes it, and the pool's own schedule.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/schedule_csv.h"
#include "picks/companion_schedule.h"

namespace varno::testing {

inline PoolSchedule season1995(const char* file) {
    const auto csvPath =
        std::filesystem::path(__FILE__).parent_path() / "../../data/nfl1995" / file;
    std::ifstream in(csvPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    PoolSchedule season;
    CsvProblem problem;
    EXPECT_TRUE(scheduleFromCsv(text.str(), season, problem)) << file << ": " << problem.text();
    return season;
}

inline picks::CompanionTable companionTable1995() {
    return picks::companionTable(season1995("companion.csv"));
}

inline picks::CompanionSchedule companion1995() {
    const picks::CompanionTable table = companionTable1995();
    return *picks::CompanionSchedule::fromBytes(
        std::string_view(reinterpret_cast<const char*>(table.data()), table.size()));
}

} // namespace varno::testing
