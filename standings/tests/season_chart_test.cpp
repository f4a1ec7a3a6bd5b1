// SPDX-License-Identifier: MIT
// The season chart's lines: the totals week by week, the last week drawn, who leads and
// the texts above the chart.
#include "standings/season_chart.h"

#include <gtest/gtest.h>

#include "core/pool_standings.h"
#include "standings/tests/standings_fixture.h"
#include "testing/scripted_port.h"

namespace varno::standings {
namespace {

using namespace fixture;

// Each test gets a fresh chartPool, so changes one test makes to picks or cached counts don't
// reach the next.
class SeasonChartTest : public ::testing::Test {
protected:
    SeasonChartTest() { chartPool(pool); }

    Pool pool;
};

TEST_F(SeasonChartTest, SeriesOfASmallPool) {
    const SeasonChart chart = SeasonChart::of(pool);
    // Picks alone don't lengthen the chart: CAL has picks for week 5, but that week has no result.
    EXPECT_EQ(chart.lastWeek, 4);
    // Ranked by the last total, the tie in the list's order; the consensus player last.
    const std::vector<ChartSeries> expected{
        {"ANN", {8, 15, 15, 27}, true, false},
        {"BOB", {10, 19, 19, 27}, true, false},
        {"CAL", {5, 11, 11, 15}, false, false},
        {ChartConsensusName, {9, 19, 19, 27}, false, true},
    };
    // Totals run on from week to week. ANN has 8, then 8 + 7 = 15, still 15 after the unplayed
    // week 3 in spite of her 15 picks for it, then 15 + 12 = 27. The consensus player reaches 27
    // as well, yet is not marked as a leader and comes last.
    EXPECT_EQ(chart.series, expected);
    EXPECT_EQ(chart.highestTotal(), 27);
}

// Every point of every line is the total the season standings of that week show, and
// opening the chart leaves the players' cached counts as they were.
TEST_F(SeasonChartTest, TotalsAreTheSeasonStandingsOfEachWeek) {
    // 99 is more than a week's games can give, so a chart that read the cached count, or wrote to
    // it, would be noticed.
    for (std::size_t i = 0; i < pool.players->count(); ++i)
        pool.players->player(i).week(2).correct = 99;
    const SeasonChart chart = SeasonChart::of(pool);
    // Checked before the standings are worked out below, because opening standings rewrites these
    // counts.
    for (std::size_t i = 0; i < pool.players->count(); ++i)
        EXPECT_EQ(pool.players->player(i).week(2).correct, 99);

    testing::ScriptedPort port;
    // Week 3 is included: its standings must repeat the totals of week 2, as the chart does.
    for (int week = 1; week <= chart.lastWeek; ++week) {
        SCOPED_TRACE(week);
        const SeasonStandings standings = standingsOf<SeasonStandings>(pool, week, port);
        // The standings don't rank the consensus player, so three entries face the chart's four
        // series.
        ASSERT_EQ(standings.entries.size(), 3u);
        for (const StandingEntry& entry : standings.entries) {
            // Matched by name, since the orders differ: the chart ranks by the last week's total,
            // the standings by the week asked for. After week 1 BOB is ahead with 10, while the
            // chart lists ANN first.
            const auto line = std::find_if(
                chart.series.begin(), chart.series.end(),
                [&](const ChartSeries& series) { return series.name == entry.poolName; });
            ASSERT_NE(line, chart.series.end()) << entry.poolName;
            EXPECT_EQ(line->totals[std::size_t(week - 1)], entry.seasonTotal) << entry.poolName;
        }
    }
}

TEST_F(SeasonChartTest, TheChartEndsAtTheLastWeekWithAnyResult) {
    // Sets the teams and the winner but no points, so a case built with it shows that a winner
    // alone makes a week count.
    const auto resultOnly = [](Pool& p, int week, int slot) {
        GameRecord& game = p.schedule.game(week, slot);
        game.setVisitor(visitorOf(slot));
        game.setHome(homeOf(slot));
        game.setWinner(homeOf(slot));
    };
    // `change` is applied to a fresh chartPool, whose last played week is 4; `lastWeek` is what
    // the chart should then give.
    const struct {
        const char* name;
        std::function<void(Pool&)> change;
        int lastWeek;
    } cases[] = {
        {"weeks 1, 2 and 4", [](Pool&) {}, 4},
        {"one game of week 9", [&](Pool& p) { resultOnly(p, 9, 6); }, 9},
        {"a tie in week 17's last game", [](Pool& p) { endMonday(p, 17, TieTeam, 13, 13); }, 17},
        // Week 18 is never part of the season.
        {"week 18",
         [&](Pool& p) {
             // The week is given one game first, so that slot 0 holds a game when its result is
             // entered.
             p.schedule.setGamesPerWeek(18, 1);
             resultOnly(p, 18, 0);
         },
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pool changed;
        chartPool(changed);
        c.change(changed);
        const SeasonChart chart = SeasonChart::of(changed);
        EXPECT_EQ(chart.lastWeek, c.lastWeek);
        // One total for each week up to the last, with or without results: with a game decided in
        // week 9, weeks 5 to 8 have their entries too.
        for (const ChartSeries& series : chart.series)
            EXPECT_EQ(series.totals.size(), std::size_t(c.lastWeek)) << series.name;
    }
}

// A season not begun: no week to draw, nobody leads, and the texts say so.
TEST_F(SeasonChartTest, NoResultYetGivesAnEmptyChart) {
    // Starts from an empty pool and not from chartPool, which has results. The players do have
    // picks for week 1, so picks without results must count for nothing.
    Pool fresh;
    fresh.players = std::make_unique<PlayerList>();
    fresh.config.year = "1995";
    addPlayer(fresh, ConsensusPoolName, {{1, 9}});
    addPlayer(fresh, "ANN", {{1, 8}});
    const SeasonChart chart = SeasonChart::of(fresh);
    EXPECT_TRUE(chart.empty());
    // The players are still listed, for the legend, though they have no totals.
    ASSERT_EQ(chart.series.size(), 2u);
    for (const ChartSeries& series : chart.series) {
        EXPECT_TRUE(series.totals.empty());
        EXPECT_FALSE(series.leader);
    }
    EXPECT_EQ(chartTitle(chart, fresh.config.year), "1995 SEASON CHART");
    EXPECT_EQ(chartLeaderText(chart), ChartNoResultsText);

    // A pool that was given no player list must give a chart without series and not fail.
    Pool unread;
    EXPECT_TRUE(SeasonChart::of(unread).series.empty());
}

TEST_F(SeasonChartTest, TitleAndLeaderTexts) {
    EXPECT_EQ(chartTitle(SeasonChart::of(pool), "1995"), "1995 SEASON CHART THRU WEEK 4");
    const struct {
        // Below zero nobody is added and ANN loses a right pick instead, which leaves BOB alone in
        // front.
        int tiedPlayers; // added with ANN's totals
        const char* text;
    } cases[] = {
        {-1, "Leader after week 4: BOB with 27 right"},
        {0, "Leaders after week 4: ANN, BOB with 27 right"},
        {3, "Leaders after week 4: ANN, BOB, T0, T1, T2 with 27 right"},
        {4, "Leaders after week 4: 6 players with 27 right"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Pool changed;
        chartPool(changed);
        // The visitors win every game, so a pick of the home team in slot 0 is wrong: ANN falls
        // from 12 to 11 right in week 4 and from 27 to 26 in all.
        if (c.tiedPlayers < 0)
            changed.players->find("ANN")->week(4).picks[0] = homeOf(0);
        // 8 + 7 + 12 = 27 ties each added player with ANN and BOB. Three of them make five
        // leaders, still named one by one; a fourth makes six, and the text gives their number
        // instead.
        for (int i = 0; i < c.tiedPlayers; ++i)
            addPlayer(changed, "T" + std::to_string(i), {{1, 8}, {2, 7}, {4, 12}});
        EXPECT_EQ(chartLeaderText(SeasonChart::of(changed)), c.text);
    }
}

} // namespace
} // namespace varno::standings
