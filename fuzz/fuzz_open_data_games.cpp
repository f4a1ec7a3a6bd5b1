// SPDX-License-Identifier: MIT
// Any bytes offered as the open NFL data's games file: each season it names is read, and
// is either refused with every refused row named by a line of the input, or accepted as
// a season whose games fit the league and make a schedule holding them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/open_data_games.h"
#include "core/season_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view csv(reinterpret_cast<const char*>(data), size);
    const int lines = int(std::count(csv.begin(), csv.end(), '\n')) + 1;
    const bool header = varno::isOpenDataGames(csv);
    std::vector<int> seasons = varno::openDataSeasons(csv);
    if (!header && !seasons.empty())
        std::abort();
    // A season the file does not hold is refused as the file as a whole.
    seasons.push_back(-1);
    for (const int season : seasons) {
        const varno::SeasonCsvRead read = varno::readOpenDataSeason(csv, season);
        if (!read.accepted()) {
            for (const varno::CsvProblem& problem : read.problems) {
                if (problem.line < 0 || problem.line > lines || problem.what.empty())
                    std::abort();
            }
            continue;
        }
        const varno::League& league = *read.season.league;
        varno::PoolSchedule schedule;
        if (!varno::scheduleFromSeason(read.season, season, schedule) ||
            &schedule.league() != &league || schedule.season() != season)
            std::abort();
        for (const varno::CsvGame& game : read.season.games) {
            const varno::GameRecord& stored = schedule.game(game.week, game.slot);
            if (!league.isTeam(game.visitor) || !league.isTeam(game.home) ||
                stored.visitor() != game.visitor || stored.kickoff() != game.kickoff)
                std::abort();
        }
        if (varno::seasonChanges(schedule, read.season, nullptr).any() ||
            varno::applySeason(schedule, read.season))
            std::abort();
    }
    return 0;
}
