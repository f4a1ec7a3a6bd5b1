// SPDX-License-Identifier: MIT
// The texts that name the week's tiebreaker game: "Monday" where it is played on a
// Monday (every week of 1995), "the last game" where it is not (week 18 of the NFL
// ends on a Sunday, some weeks on a Saturday), in the Monday possibilities and in who
// can still win, on screen and on paper.
#include <gtest/gtest.h>

#include "core/tests/scoring_fixture.h"
#include "nfl/monday_possibilities.h"
#include "nfl/who_can_win.h"
#include "nfl/who_can_win_listing.h"

namespace varno::nfl {
namespace {

using varno::testing::ScoringPool;

struct Case {
    const League& league;
    int lastKickoff; // the last game's date, 0: not known
    bool monday;     // the texts may call it the Monday game
};

// A function, so that the leagues are built before the cases refer to them.
std::vector<Case> cases() {
    return {
        {league1995(), 0, true},        {leagueNfl(), 20250908, true}, // a Monday
        {leagueNfl(), 20260104, false},                                // week 18 of 2025: a Sunday
        {leagueNfl(), 20251220, false},                                // a Saturday
        {leagueNfl(), 0, false}, // a day not known is never called Monday
    };
}

std::string trace(const Case& c) {
    return std::string(c.league.name) + " " + std::to_string(c.lastKickoff);
}

// A full week of the league, every result in but the last game's and those named open;
// two players who differ only in the last game.
ScoringPool weekOf(const Case& c, std::initializer_list<int> open) {
    ScoringPool pool(c.league);
    const int games = c.league.slotsPerWeek;
    pool.fillWeek(1, games);
    GameRecord& last = *pool.schedule.lastGame(1);
    last.setWinner(NoTeam);
    last.setWinPoints(-1);
    last.setLosePoints(-1);
    if (c.league.files.seasonAndKickoffs)
        last.setKickoff({c.lastKickoff, 2015});
    for (int slot : open)
        pool.schedule.game(1, slot).setWinner(NoTeam);
    for (const char* name : {"ANN", "BOB"}) {
        PlayerRecord& player = pool.add(name);
        pool.pickRight(player, 1, games - 1);
        player.week(1).picks[std::size_t(games - 1)] =
            name[0] == 'A' ? pool.visitor(games - 1) : pool.home(games - 1);
        player.week(1).tiebreaker = name[0] == 'A' ? 30 : 40;
    }
    return pool;
}

bool contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

TEST(LastGameWording, MondayPossibilitiesTitleAndRefusal) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(trace(c));
        const int games = c.league.slotsPerWeek;
        const ScoringRules rules{false, SpreadMethod::Favorite};
        ScoringPool oneOpen = weekOf(c, {0});
        const MondayPossibilities p =
            MondayPossibilities::project(oneOpen.schedule, oneOpen.players, 1, rules);
        ASSERT_FALSE(p.refusal);
        EXPECT_EQ(p.printLines().front(), c.monday ? "MONDAY POSSIBILITIES FOR WEEK 1"
                                                   : "POSSIBILITIES FOR THE LAST GAME OF WEEK 1");

        ScoringPool twoOpen = weekOf(c, {0, 1});
        const MondayPossibilities refused =
            MondayPossibilities::project(twoOpen.schedule, twoOpen.players, 1, rules);
        ASSERT_TRUE(refused.refusal);
        const std::string counted = "Results are in for only " + std::to_string(games - 3) +
                                    " of " + std::to_string(games - 1) +
                                    " games for Week 1  (not\n";
        EXPECT_EQ(*refused.refusal,
                  counted + (c.monday ? "counting Monday), too few for meaningful projections."
                                      : "counting the last game), too few for meaningful "
                                        "projections."));
    }
}

TEST(LastGameWording, WhoCanStillWinOnScreenAndOnPaper) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(trace(c));
        const ScoringRules rules{false, SpreadMethod::Favorite};
        const int games = c.league.slotsPerWeek;
        // Only the last game open: what it must do, and each player's way.
        ScoringPool lastOpen = weekOf(c, {});
        const std::string lastGame = std::string(c.league.teamText(lastOpen.visitor(games - 1))) +
                                     " at " +
                                     std::string(c.league.teamText(lastOpen.home(games - 1)));
        const WhoCanWin found = WhoCanWin::find(lastOpen.schedule, lastOpen.players, 1, rules);
        for (const WhoCanWinListing& listing :
             {WhoCanWinListing::of(found), WhoCanWinListing::printed(found)}) {
            EXPECT_TRUE(contains(listing.lines,
                                 lastGame + (c.monday ? " (Monday)." : " (the last game).")));
            EXPECT_TRUE(contains(listing.lines,
                                 c.monday ? "One way for each: what the Monday game must do."
                                          : "One way for each: what the last game must do."));
            EXPECT_TRUE(contains(listing.lines, c.monday ? "Monday: " : "Last game: "));
            EXPECT_EQ(contains(listing.lines, "Monday"), c.monday);
        }

        // An earlier game open as well.
        ScoringPool bothOpen = weekOf(c, {0});
        const WhoCanWinListing both =
            WhoCanWinListing::of(WhoCanWin::find(bothOpen.schedule, bothOpen.players, 1, rules));
        EXPECT_TRUE(contains(both.lines, c.monday ? "must credit, then the Monday game."
                                                  : "must credit, then the last game."));
        EXPECT_EQ(contains(both.lines, "Monday"), c.monday);

        // The last game played, an earlier one open.
        ScoringPool lastPlayed = weekOf(c, {0});
        GameRecord& last = *lastPlayed.schedule.lastGame(1);
        last.setWinner(last.visitor());
        last.setWinPoints(24);
        last.setLosePoints(17);
        const WhoCanWinListing played = WhoCanWinListing::of(
            WhoCanWin::find(lastPlayed.schedule, lastPlayed.players, 1, rules));
        EXPECT_TRUE(contains(played.lines, (c.monday ? "The Monday game, " : "The last game, ") +
                                               lastGame + ", has its result."));
        EXPECT_EQ(contains(played.lines, "Monday"), c.monday);
    }
}

} // namespace
} // namespace varno::nfl
