// SPDX-License-Identifier: MIT
#pragma once
// What the season chart shows: each player's season total week by week, the totals the
// season standings give for each of those weeks, and who leads at the end.
#include <string>
#include <vector>

#include "core/player_record.h"
#include "core/pool_winners.h"
#include "core/schedule.h"

namespace varno {
struct Pool;
}

namespace varno::standings {

inline constexpr const char* ChartTitleFormat = "%s SEASON CHART THRU WEEK %d";
inline constexpr const char* ChartTitleNoResultsFormat = "%s SEASON CHART";
inline constexpr const char* ChartNoResultsText = "No game has a result yet.";
inline constexpr const char* ChartLeaderFormat = "Leader after week %d: %s with %d right";
inline constexpr const char* ChartLeadersFormat = "Leaders after week %d: %s with %d right";
inline constexpr const char* ChartManyLeadersFormat =
    "Leaders after week %d: %d players with %d right";
// The consensus player's name in the legend.
inline constexpr const char* ChartConsensusName = "CONSENSUS";
// More tied leaders than this are counted rather than named.
inline constexpr int ChartLeadersNamed = 5;

// One player's line.
struct ChartSeries {
    std::string name; // the pool name; ChartConsensusName for the consensus player
    // totals[i]: correct picks in weeks 1..i+1, for weeks 1..lastWeek.
    std::vector<int> totals;
    bool leader = false;
    bool consensus = false;
    bool operator==(const ChartSeries&) const = default;

    int finalTotal() const { return totals.empty() ? 0 : totals.back(); }
};

struct SeasonChart {
    // The last offered week (17 in 1995, 18 in the NFL) with a result; 0 when none has one yet.
    int lastWeek = 0;
    // The ranked players by their last total, highest first (equal totals in the list's
    // order), then the consensus player, who is never ranked.
    std::vector<ChartSeries> series;

    bool empty() const { return lastWeek == 0; }
    // The highest total of any line at its last week (the consensus player's included).
    int highestTotal() const;

    // Scores copies of the players, so the pool's cached counts stay as they are.
    static SeasonChart compute(const PoolSchedule& schedule, const PlayerList& players,
                               const ScoringRules& rules);
    // The pool's players under its scoring settings; nobody when they could not be read.
    static SeasonChart of(const Pool& pool);
};

// The last of the league's offered weeks in which a game credits anyone; 0 when none does.
int lastWeekWithResults(const PoolSchedule& schedule, const ScoringRules& rules);

// "1995 SEASON CHART THRU WEEK 4"; without a result, "1995 SEASON CHART".
std::string chartTitle(const SeasonChart& chart, const std::string& year);
// Who leads (named up to ChartLeadersNamed, else counted); the no-results text for an
// empty chart; empty when nobody is ranked.
std::string chartLeaderText(const SeasonChart& chart);

} // namespace varno::standings
