// SPDX-License-Identifier: MIT
#include "standings/season_chart.h"

#include <algorithm>

#include "core/format_text.h"
#include "core/pool.h"
#include "core/scoring.h"

namespace varno::standings {

// Turns a pool's schedule and players into running totals for each week, and words the chart's
// title and leader line from them. compute() first finds the last week with a credited winner,
// counting down from the end, so gaps before it don't matter and 0 means there is none. It then
// scores the players through that week and orders the lines: players by falling total, the
// consensus after them. chartLeaderText() relies on that order when it takes the leaders' total
// from the first line.
int lastWeekWithResults(const PoolSchedule& schedule, const ScoringRules& rules) {
    for (int week = schedule.league().weeksOffered; week >= 1; --week) {
        const PoolWinnerSlots credited = PoolWinners(schedule, week, rules.spreadOn, rules.method);
        const auto end = credited.begin() + scoredGames(schedule, week);
        if (std::any_of(credited.begin(), end, [](TeamId team) { return team != NoTeam; }))
            return week;
    }
    return 0;
}

// Covers the consensus line too, and gives 0 for a chart without lines.
int SeasonChart::highestTotal() const {
    int highest = 0;
    for (const ChartSeries& line : series)
        highest = std::max(highest, line.finalTotal());
    return highest;
}

SeasonChart SeasonChart::compute(const PoolSchedule& schedule, const PlayerList& players,
                                 const ScoringRules& rules) {
    SeasonChart chart;
    chart.lastWeek = lastWeekWithResults(schedule, rules);
    const SeasonWinners season(schedule, chart.lastWeek, rules);
    std::vector<ChartSeries> consensus;
    for (std::size_t i = 0; i < players.count(); ++i) {
        // The standings' own scoring, on a copy: it leaves each week's count in the copy,
        // and the running sum of those is the season total of each week.
        PlayerRecord scored = players.player(i);
        scoreThrough(scored, season);
        ChartSeries line;
        line.consensus = scored.isConsensus();
        line.name = line.consensus ? ChartConsensusName : scored.poolName();
        // Weekly counts of 8, 5 and 9 are stored as 8, 13 and 22.
        int total = 0;
        for (int week = 1; week <= chart.lastWeek; ++week) {
            total += scored.week(week).correct;
            line.totals.push_back(total);
        }
        (line.consensus ? consensus : chart.series).push_back(std::move(line));
    }
    // Stable, so players with equal totals keep the order of the player list. The consensus is
    // held apart until later and can't become a leader.
    std::stable_sort(
        chart.series.begin(), chart.series.end(),
        [](const ChartSeries& a, const ChartSeries& b) { return a.finalTotal() > b.finalTotal(); });
    if (!chart.empty() && !chart.series.empty()) {
        const int top = chart.series.front().finalTotal();
        // Totals of 27, 27 and 15 make the first two leaders.
        for (ChartSeries& line : chart.series)
            line.leader = line.finalTotal() == top;
    }
    chart.series.insert(chart.series.end(), consensus.begin(), consensus.end());
    return chart;
}

SeasonChart SeasonChart::of(const Pool& pool) {
    const PlayerList none;
    return compute(pool.schedule, pool.players ? *pool.players : none,
                   ScoringRules::fromConfig(pool.config));
}

std::string chartTitle(const SeasonChart& chart, const std::string& year) {
    return chart.empty() ? formatText(ChartTitleNoResultsFormat, year.c_str())
                         : formatText(ChartTitleFormat, year.c_str(), chart.lastWeek);
}

std::string chartLeaderText(const SeasonChart& chart) {
    if (chart.empty())
        return ChartNoResultsText;
    std::vector<std::string> names;
    for (const ChartSeries& line : chart.series)
        if (line.leader)
            names.push_back(line.name);
    // Reached with results but no player besides the consensus; past this point the first line is
    // a leader's.
    if (names.empty())
        return {};
    const int total = chart.series.front().finalTotal();
    if (names.size() == 1)
        return formatText(ChartLeaderFormat, chart.lastWeek, names.front().c_str(), total);
    // Beyond this limit the text gives the number of leaders instead of their names.
    if (int(names.size()) > ChartLeadersNamed)
        return formatText(ChartManyLeadersFormat, chart.lastWeek, int(names.size()), total);
    return formatText(ChartLeadersFormat, chart.lastWeek, joinedText(names).c_str(), total);
}

} // namespace varno::standings
