// SPDX-License-Identifier: MIT
// schedule_from_csv SEASON.csv NFLSCHED.DTW: writes the schedule file for a season's
// games. schedule_from_csv --companion-table SEASON.csv TABLE: writes the picks
// program's built-in table of them instead, in the CSV's slot order. The CSV may hold
// results and spreads too (core/schedule_csv.h). schedule_from_csv --open-data YEAR
// games.csv NFLSCHED.DTW: the regular season YEAR of the open NFL data's games file
// (core/open_data_games.h) as an NFL pool's schedule. Every bad row is reported with its
// line and nothing is written.
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/atomic_file.h"
#include "core/csv_fields.h"
#include "core/open_data_games.h"
#include "core/schedule_csv.h"
#include "picks/companion_schedule.h"

namespace {

bool writeCompanionTable(const varno::PoolSchedule& schedule, const char* path) {
    const varno::picks::CompanionTable table = varno::picks::companionTable(schedule);
    return varno::saveFileAtomically(path, [&](varno::ByteDevice& out) {
        return out.write(table.data(), table.size()) == table.size();
    });
}

bool openDataSchedule(const char* path, int year, varno::PoolSchedule& schedule,
                      std::vector<varno::CsvProblem>& problems) {
    const std::optional<std::vector<std::uint8_t>> bytes = varno::readWholeFile(path);
    if (!bytes) {
        problems = {{0, "cannot be read"}};
        return false;
    }
    const varno::SeasonCsvRead read = varno::readOpenDataSeason(
        {reinterpret_cast<const char*>(bytes->data()), bytes->size()}, year);
    problems = read.problems;
    return read.accepted() && varno::scheduleFromSeason(read.season, year, schedule);
}

} // namespace

int main(int argc, char** argv) {
    const bool table = argc == 4 && std::strcmp(argv[1], "--companion-table") == 0;
    const bool openData = argc == 5 && std::strcmp(argv[1], "--open-data") == 0;
    int year = 0;
    if ((argc != 3 && !table && !openData) ||
        (openData && !varno::parseWholeNumber(argv[2], year))) {
        std::fprintf(stderr,
                     "usage: %s [--companion-table] SEASON.csv OUTPUT\n"
                     "       %s --open-data YEAR games.csv NFLSCHED.DTW\n",
                     argv[0], argv[0]);
        return 2;
    }
    const char* csv = argv[argc - 2];
    const char* output = argv[argc - 1];
    varno::PoolSchedule schedule;
    std::vector<varno::CsvProblem> problems;
    if (!(openData ? openDataSchedule(csv, year, schedule, problems)
                   : varno::scheduleFromCsvFile(csv, schedule, problems))) {
        for (const varno::CsvProblem& problem : problems)
            std::fprintf(stderr, "%s:%d: %s\n", csv, problem.line, problem.what.c_str());
        return 1;
    }
    if (!(table ? writeCompanionTable(schedule, output)
                : varno::SaveScheduleFile(schedule, output))) {
        std::fprintf(stderr, "%s: cannot be written\n", output);
        return 1;
    }
    return 0;
}
