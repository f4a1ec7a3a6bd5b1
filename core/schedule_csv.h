// SPDX-License-Identifier: MIT
#pragma once
// A season as a CSV table, one game a line, read into what the schedule stores. Two forms:
// the games alone ("week,slot,visitor,home") and the games with their results and point
// spreads ("week,slot,visitor,home,winner,visitor_score,home_score,favorite,spread"), as
// the results and spread dialogs enter them; a table of the NFL league has its games'
// kickoffs after them, which is how its header tells its league. Slots count from 0 within a week,
// the Monday-night game last, and a week's games fill its slots without a gap. Every line that
// cannot be taken is named with its reason; a file with any such line is refused whole. Text is
// Windows-1252; CRLF line ends and blank lines are taken as they come.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_device.h"
#include "core/schedule.h"

namespace varno {

inline constexpr std::string_view GamesCsvHeader = "week,slot,visitor,home";
inline constexpr std::string_view SeasonCsvHeader =
    "week,slot,visitor,home,winner,visitor_score,home_score,favorite,spread";
// The NFL league's forms add each game's kickoff (yyyy-mm-dd, hh:mm, US Eastern; empty
// where it is not known) after the columns of the 1995 forms. The header says the league.
inline constexpr std::string_view NflGamesCsvHeader =
    "week,slot,visitor,home,kickoff_date,kickoff_time";
inline constexpr std::string_view NflSeasonCsvHeader =
    "week,slot,visitor,home,winner,visitor_score,home_score,favorite,spread,kickoff_date,"
    "kickoff_time";
// The highest score a points box of the results dialog holds (three digits).
inline constexpr int MaxCsvScore = 999;
// The spread dialog's range: 0 (pick 'em) to 99.5 in half points.
inline constexpr double MaxCsvSpread = 99.5;

struct CsvProblem {
    int line = 0; // 1-based line of the file; 0 for the file as a whole
    std::string what;
    // "line 7: unknown team XYZ"
    std::string text() const { return "line " + std::to_string(line) + ": " + what; }
};

// A game's result as the schedule keeps it: the winner (NoTeam for none, one of the two
// teams, or TieTeam) and the winner's and the loser's points, -1 where there is no score.
struct GameResult {
    TeamId winner = NoTeam;
    std::int16_t winPoints = -1;
    std::int16_t losePoints = -1;
    bool operator==(const GameResult&) const = default;
};

// One game line. An empty team field stands for no team, as an empty box of the schedule
// dialog does.
struct CsvGame {
    int line = 0;
    int week = 0;
    int slot = 0;
    TeamId visitor = NoTeam;
    TeamId home = NoTeam;
    // The long form only; the short form leaves them as here.
    GameResult result;
    double spread = 0.0; // as stored: see spreadSides
    // When the game starts; unknown unless the season carries kickoffs.
    Kickoff kickoff;
};

struct SeasonCsv {
    // The league the teams are of.
    const League* league = &league1995();
    // The long form: results and spreads are given (empty ones meaning none).
    bool withResults = false;
    // The games' kickoffs are given (an unknown one meaning none).
    bool withKickoffs = false;
    // The season's year when the file says it (the open NFL data does); 0 otherwise.
    int year = 0;
    std::vector<CsvGame> games;                  // by week, then slot
    std::array<int, WeeksInFile> gamesPerWeek{}; // 0: the file does not hold the week
    bool holdsWeek(int week) const { return gamesPerWeek[std::size_t(week - 1)] > 0; }
};

struct SeasonCsvRead {
    SeasonCsv season;                 // complete only when accepted
    std::vector<CsvProblem> problems; // every refused line, in line order
    bool accepted() const { return problems.empty(); }
};

// The table's league is the one its header names; a header that names none is refused
// with the headers of `expected` (the pool's league) and the lines read in its form.
SeasonCsvRead readSeasonCsv(std::string_view csv, const League& expected = league1995());
// From the device's position to its end.
SeasonCsvRead readSeasonCsv(ByteDevice& device, const League& expected = league1995());
// A file that cannot be read is a problem of line 0 with the system's reason.
SeasonCsvRead readSeasonCsvFile(const std::string& path, const League& expected = league1995());

// A new schedule of the season's league and the given year holding the season's games,
// results, spreads and kickoffs, the number of games of each week from the season (0 for
// a week it does not hold), everything else as in a new schedule. False, `out` untouched,
// for a season with a game outside its league's weeks and slots (no reader makes one).
bool scheduleFromSeason(const SeasonCsv& season, int seasonYear, PoolSchedule& out);

// A new schedule holding the file's games, results and spreads, the number of games of
// each week from its lines (0 for a week the file does not hold), everything else as in a
// new schedule. True and `schedule` replaced when the file is accepted; otherwise false,
// `schedule` untouched and `problems` every refused line.
bool scheduleFromCsv(std::string_view csv, PoolSchedule& schedule,
                     std::vector<CsvProblem>& problems);
bool scheduleFromCsvFile(const std::string& path, PoolSchedule& schedule,
                         std::vector<CsvProblem>& problems);
// The same, telling only the first refused line.
bool scheduleFromCsv(std::string_view csv, PoolSchedule& schedule, CsvProblem& problem);
bool scheduleFromCsvFile(const std::string& path, PoolSchedule& schedule, CsvProblem& problem);

} // namespace varno
