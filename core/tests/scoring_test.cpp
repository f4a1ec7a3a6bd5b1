// SPDX-License-Identifier: MIT
// Correct picks per week, season totals with each week's own credit, and the rounding of
// the consensus figures.
#include "core/scoring.h"

#include <gtest/gtest.h>

#include "core/tests/scoring_fixture.h"

namespace varno {
namespace {

using testing::ScoringPool;

TEST(CorrectPicks, TiesCreditEveryoneAndOpenGamesNobody) {
    PoolWinnerSlots winners{};
    winners[0] = 3;       // decided
    winners[1] = TieTeam; // tied game
    winners[2] = NoTeam;  // no result yet
    winners[3] = 7;
    winners[4] = 9; // beyond the week's four games

    const struct {
        const char* what;
        std::array<TeamId, 5> picks;
        int expected;
    } cases[] = {
        {"all right, the tie without a pick", {3, 0, 5, 7, 9}, 3},
        {"picking the open game's team earns nothing", {4, 2, 5, 8, 9}, 1},
        {"no picks at all still get the tie", {0, 0, 0, 0, 0}, 1},
        {"picking TIE earns only a tied game", {TieTeam, TieTeam, TieTeam, TieTeam, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerRecord player("ANN", true);
        std::copy(c.picks.begin(), c.picks.end(), player.week(2).picks.begin());
        EXPECT_EQ(CorrectPicks(player, 2, winners, 4), c.expected);
        EXPECT_EQ(player.week(2).correct, c.expected);
    }
}

TEST(SeasonTotal, EachWeekScoredWithItsOwnCreditAndCached) {
    ScoringPool pool;
    pool.fillWeek(1, 10);
    pool.fillWeek(2, 12);
    pool.fillWeek(3, 14);
    // Week 2, game 0: the visitor, favoured by 10, wins by exactly 10 (a push).
    GameRecord& push = pool.schedule.game(2, 0);
    push.setSpread(10.0);
    push.setWinPoints(30);
    push.setLosePoints(20);

    PlayerRecord& ann = pool.add("ANN");
    pool.pickRight(ann, 1, 7);
    pool.pickRight(ann, 2, 5); // visitor in game 0
    pool.pickRight(ann, 3, 9);
    ann.week(4).correct = 42; // beyond the week asked for: left alone

    const struct {
        ScoringRules rules;
        int week2;
    } cases[] = {
        {{false, SpreadMethod::Underdog}, 5},
        {{true, SpreadMethod::Underdog}, 4},
        {{true, SpreadMethod::Favorite}, 5},
        {{true, SpreadMethod::Both}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.rules.method));
        EXPECT_EQ(SeasonTotal(ann, pool.schedule, 3, c.rules), 7 + c.week2 + 9);
        EXPECT_EQ(ann.week(1).correct, 7);
        EXPECT_EQ(ann.week(2).correct, c.week2);
        EXPECT_EQ(ann.week(3).correct, 9);
        EXPECT_EQ(ann.week(4).correct, 42);
    }

    const SeasonWinners season(pool.schedule, 3, {});
    EXPECT_EQ(season.gamesThrough(), 36);
    const PlayerTally tally = scoreThrough(ann, season);
    EXPECT_EQ(tally.week, 9);
    EXPECT_EQ(tally.season, 21);
}

TEST(Rounding, HalvesGoUp) {
    EXPECT_EQ(roundedPercent(41, 60), 68); // 68.3
    EXPECT_EQ(roundedPercent(1, 8), 13);   // 12.5
    EXPECT_EQ(roundedPercent(2, 3), 67);   // 66.7
    EXPECT_EQ(roundedPercent(60, 60), 100);
    EXPECT_EQ(roundedPercent(0, 0), 0); // a season without games
    EXPECT_EQ(roundedQuotient(81, 2), 41);
    EXPECT_EQ(roundedQuotient(121, 3), 40);
    EXPECT_EQ(roundedQuotient(0, 1), 0);
}

} // namespace
} // namespace varno
