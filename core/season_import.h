// SPDX-License-Identifier: MIT
#pragma once
// What taking a season's CSV table (core/schedule_csv.h) into the pool's schedule
// changes, and the change itself, worked out by the same rule so that the preview shows
// what OK does.
// - A week the file holds gets the file's number of games and, in those slots, its
//   teams; the long form brings the games' results and spreads as well. A week the file
//   does not hold stays as it is, and so do the slots past a week's games.
// - The short form says nothing of results and spreads: a game whose teams stay keeps
//   them, a game that gets other teams loses them.
// - A season with kickoffs (the NFL league's) brings each game's kickoff; one that
//   changes is shown like a result.
// - Only what differs from the schedule as its dialogs show it is written, so a game
//   whose stored values already mean what the file says keeps its bytes.
// - A file that names its season's year (the open NFL data) gives the schedule that year.
// - A season goes only into a schedule of its own league (otherLeagueText).
#include <optional>
#include <string>
#include <vector>

#include "core/player_record.h"
#include "core/schedule_csv.h"

namespace varno {

// A game's result, spread or kickoff the file changes: before and after as the results
// and spread dialogs show them ("20-23", "ATL by 3"; a kickoff "2025-09-04 20:20"), empty
// for none.
struct GameValueChange {
    enum class Value { Result, Spread, Kickoff };
    int slot = 0;                           // 0-based
    TeamId visitor = NoTeam, home = NoTeam; // the game's teams once imported
    Value value = Value::Result;
    std::string before, after;
};

struct WeekChange {
    int week = 0;
    int gamesBefore = 0;
    int gamesAfter = 0;
    std::vector<int> newTeams; // games (1-based) that get other teams
    int results = 0;           // games whose result is entered, changed or cleared
    int spreads = 0;           // games whose spread is entered, changed or cleared
    int kickoffs = 0;          // games whose kickoff is entered, changed or cleared
    // Those values one by one, in slot order, each game's result, spread, kickoff.
    std::vector<GameValueChange> values;
    // Players (the consensus player aside) with picks for the week, counted only when
    // its games change: picks stay with their slots, whatever game a slot then holds.
    int playersWithPicks = 0;

    bool gamesChange() const { return gamesBefore != gamesAfter || !newTeams.empty(); }
    bool changes() const { return gamesChange() || results > 0 || spreads > 0 || kickoffs > 0; }
};

struct SeasonChanges {
    std::vector<WeekChange> weeks; // each week the file holds, in order
    // The season's year, when the file names another than the schedule's: before, after.
    int yearBefore = 0, yearAfter = 0;
    bool yearChanges() const { return yearAfter != yearBefore; }
    bool any() const;
};

// Why the season cannot go into the schedule: "holds a season of the 1995 league, and this
// pool is of the NFL (2002 on): ..." (it follows "The file "); nothing when the leagues
// agree. seasonChanges and applySeason take only a season of the schedule's league.
std::optional<std::string> otherLeagueText(const PoolSchedule& schedule, const SeasonCsv& season);

// `players` may be null (no players file loaded).
SeasonChanges seasonChanges(const PoolSchedule& schedule, const SeasonCsv& season,
                            const PlayerList* players);
// Writes the changes; true, and the schedule marked dirty, when there were any.
bool applySeason(PoolSchedule& schedule, const SeasonCsv& season);

} // namespace varno
