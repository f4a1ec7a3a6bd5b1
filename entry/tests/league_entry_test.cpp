// SPDX-License-Identifier: MIT
// The weekly entry sessions over both leagues: the schedule's games a week, its weeks and
// its teams come from the pool's league, so a 1995 pool keeps its 15 games and 17 weeks
// and an NFL pool has 16 games, 18 weeks and TEN (32) and WAS (33).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "core/tests/scratch_dir.h"
#include "entry/all_picks.h"
#include "entry/picks_session.h"
#include "entry/results_session.h"
#include "entry/schedule_session.h"
#include "entry/spread_session.h"
#include "entry/tests/league_pool.h"
#include "entry/week_change.h"
#include "testing/scripted_port.h"

namespace varno::entry {
namespace {

using league_pool::Cases;
using league_pool::LeagueCase;
using testing::ScriptedPort;

class LeagueEntryTest : public ::testing::TestWithParam<LeagueCase> {
protected:
    void SetUp() override {
        league_pool::fillLeaguePool(pool, league());
        pool.SchedulePath = (scratch.path() / ScheduleFileName).string();
    }
    const League& league() const { return GetParam().league(); }
    int slots() const { return league().slotsPerWeek; }
    int lastWeek() const { return GetParam().weeks; }
    GameRecord& game(int week, int slot) { return pool.schedule.game(week, slot); }
    TeamId visitorOf(int slot) const { return league_pool::visitorOf(league(), slot); }

    testing::ScratchDir scratch{"league-entry"};
    Pool pool;
    ScriptedPort port;
};

INSTANTIATE_TEST_SUITE_P(Leagues, LeagueEntryTest, ::testing::ValuesIn(Cases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A whole week typed into the schedule dialog's boxes of the league's last week, stored
// with OK, written to the schedule file and shown again from the file.
TEST_P(LeagueEntryTest, AFullWeekIsTypedStoredAndShownAgainFromTheFile) {
    pool.schedule = PoolSchedule(league());
    const int week = lastWeek();
    ScheduleSession typed(pool, port, week);
    EXPECT_EQ(typed.entries().checkedGames, GetParam().mostGames);
    for (int slot = 0; slot < slots(); ++slot) {
        typed.editBox(visitorBoxId(slot + 1), std::string(league().teamText(visitorOf(slot))));
        typed.editBox(homeBoxId(slot + 1),
                      std::string(league().teamText(league_pool::homeOf(league(), slot))));
    }
    ASSERT_EQ(typed.confirm(), std::nullopt);
    const GameRecord& last = game(week, slots() - 1);
    EXPECT_EQ(last.visitor(), GetParam().lastVisitorId);
    EXPECT_EQ(last.home(), GetParam().lastHomeId);
    ASSERT_TRUE(SaveScheduleFile(pool.schedule, pool.SchedulePath));

    Pool reread;
    ASSERT_TRUE(LoadScheduleFile(reread.schedule, pool.SchedulePath, port));
    ASSERT_EQ(&reread.schedule.league(), &league());
    ScheduleSession shown(reread, port, week);
    EXPECT_EQ(shown.entries().checkedGames, slots());
    EXPECT_EQ(shown.entries().texts, typed.entries().texts);
    EXPECT_EQ(shown.entries().text(visitorBoxId(slots())), GetParam().lastVisitor);
    EXPECT_EQ(shown.entries().text(homeBoxId(slots())), GetParam().lastHome);
}

// A bye week of thirteen games: its columns up to 13, the team buttons wrapping after
// the thirteenth home team, the slots past it keeping their teams.
TEST_P(LeagueEntryTest, AThirteenGameWeekHidesTheRestAndKeepsTheirTeams) {
    ScheduleSession session(pool, port, 3);
    ASSERT_TRUE(session.chooseGames(13));
    EXPECT_EQ(pool.schedule.gamesPerWeek(3), 13);
    EXPECT_TRUE(scheduleColumnShown(13, 13, league()));
    EXPECT_FALSE(scheduleColumnShown(14, 13, league()));
    EXPECT_FALSE(scheduleColumnShown(slots(), 13, league()));
    session.focusBox(homeBoxId(13));
    const TeamId clicked = visitorOf(0);
    session.clickTeam(clicked);
    EXPECT_EQ(session.entries().text(homeBoxId(13)), league().teamText(clicked));
    EXPECT_EQ(session.currentField(), visitorBoxId(1));
    ASSERT_TRUE(session.saveWeek());
    EXPECT_EQ(game(3, 12).home(), clicked);
    EXPECT_EQ(game(3, slots() - 1).home(), GetParam().lastHomeId);

    ScheduleSession again(pool, port, 3);
    EXPECT_EQ(again.entries().checkedGames, 13);
    EXPECT_EQ(again.entries().text(homeBoxId(slots())), GetParam().lastHome);
}

// The numbers of games the radios offer: the league's fewest to its slots.
TEST_P(LeagueEntryTest, TheGamesOfferedAreTheLeagues) {
    for (int games = 8; games <= MaxSlotsPerWeek + 1; ++games) {
        SCOPED_TRACE(games);
        const bool offered = games >= GetParam().fewestGames && games <= GetParam().mostGames;
        EXPECT_EQ(isGamesOffered(games, league()), offered);
        pool.schedule.setGamesPerWeek(4, 0);
        ScheduleSession session(pool, port, 4);
        EXPECT_EQ(session.chooseGames(games), offered);
        if (!offered)
            port.expectMessage(InvalidGameCountText, MessageIcon::Stop);
        EXPECT_EQ(session.saveWeek(), offered);
        EXPECT_EQ(pool.schedule.gamesPerWeek(4), offered ? games : 0);
    }
    // With no number checked, the columns of the fewest games show.
    EXPECT_TRUE(scheduleColumnShown(GetParam().fewestGames, 0, league()));
    EXPECT_FALSE(scheduleColumnShown(GetParam().fewestGames + 1, 0, league()));
}

TEST_P(LeagueEntryTest, TheWeekArrowsRunOverTheLeaguesWeeksAndWrap) {
    const int last = lastWeek();
    const struct {
        int week, delta, expected;
    } steps[] = {{1, -1, last},
                 {last, +1, 1},
                 {last - 1, +1, last},
                 {16, +1, 17},
                 {17, +1, last == 17 ? 1 : 18},
                 {last + 1, +1, 2}};
    for (const auto& step : steps)
        EXPECT_EQ(steppedWeek(step.week, step.delta, league().weeksOffered), step.expected)
            << step.week << " " << step.delta;

    // The schedule session reaches the last week from 1 by the down arrow and leaves it
    // for 1 by the up arrow.
    ScheduleSession schedule(pool, port, 1);
    schedule.stepWeek(-1);
    ASSERT_EQ(schedule.finishWeekChange(), WeekMove::Moved);
    EXPECT_EQ(schedule.week(), last);
    EXPECT_EQ(pool.CurrentWeek, last);
    EXPECT_EQ(schedule.entries().text(homeBoxId(slots())), GetParam().lastHome);
    schedule.stepWeek(+1);
    ASSERT_EQ(schedule.finishWeekChange(), WeekMove::Moved);
    EXPECT_EQ(schedule.week(), 1);

    ResultsSession results(pool, port, 17);
    results.stepWeek(+1);
    ASSERT_EQ(results.finishWeekChange(), WeekMove::Moved);
    EXPECT_EQ(results.week(), last == 17 ? 1 : 18);
}

// Abbreviations typed into a schedule box: what OK's check accepts and what Save Week
// stores by the league's prefix rule.
TEST_P(LeagueEntryTest, TypedAbbreviationsAreTheLeagues) {
    const bool nfl = &league() == &leagueNfl();
    const struct {
        const char* text;
        bool accepted;
        TeamId stored;
    } nflCases[] = {{"TEN", true, 32}, {"WAS", true, 33}, {"LV", true, 19}, {"TB", true, 30},
                    {"TE", false, 32}, {"W", false, 33},  {"T", false, 30}, {"TIE", false, 31},
                    {"OAK", false, 0}, {"AZ", false, 0}},
      cases1995[] = {{"WAS", true, 30}, {"TAB", true, 29}, {"OAK", true, 22},  {"AZ", true, 2},
                     {"W", false, 30},  {"T", false, 29},  {"TIE", false, 31}, {"TEN", false, 0},
                     {"LV", false, 0},  {"TB", false, 0}};
    for (const auto& c : nfl ? std::span(nflCases) : std::span(cases1995)) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isAcceptedTeamName(c.text, league()), c.accepted);
        ScheduleSession session(pool, port, 2);
        session.editBox(visitorBoxId(1), c.text);
        if (!c.accepted) {
            port.expectBeep().expectMessage(InvalidTeamNameText, MessageIcon::Information);
            EXPECT_EQ(session.confirm(), visitorBoxId(1));
        }
        ASSERT_TRUE(session.saveWeek());
        EXPECT_EQ(game(2, 0).visitor(), c.stored);
        // Shown again as the league writes the team it stored.
        ScheduleSession shown(pool, port, 2);
        EXPECT_EQ(shown.entries().text(visitorBoxId(1)), league().teamText(c.stored));
    }
}

// The team buttons are the league's: TEN and WAS in an NFL pool, no button for 31 or
// past the league's teams.
TEST_P(LeagueEntryTest, TeamButtonsAreTheLeaguesTeams) {
    ScheduleSession session(pool, port, 1);
    for (TeamId team = 0; team <= MaxTeamId; ++team)
        EXPECT_EQ(session.teamButtonEnabled(team), league().isTeam(team)) << int(team);
    EXPECT_FALSE(session.teamButtonEnabled(TieTeam));
    session.clickTeam(TieTeam);
    EXPECT_EQ(session.entries().text(visitorBoxId(1)), league().teamText(visitorOf(0)));
    session.clickTeam(GetParam().lastHomeId);
    session.clickTeam(GetParam().lastVisitorId);
    EXPECT_EQ(session.entries().text(visitorBoxId(1)), GetParam().lastHome);
    EXPECT_EQ(session.entries().text(homeBoxId(1)), GetParam().lastVisitor);
    ASSERT_TRUE(session.saveWeek());
    EXPECT_EQ(game(1, 0).visitor(), GetParam().lastHomeId);
    EXPECT_EQ(game(1, 0).home(), GetParam().lastVisitorId);
}

// The last game of a full week in the results: its labels, a winner and a tie stored,
// the printout's lines, and the final standings after the league's last week.
TEST_P(LeagueEntryTest, ResultsOfTheLastGameAreEnteredAndPrinted) {
    const int week = lastWeek();
    ResultsSession session(pool, port, week);
    EXPECT_EQ(session.visitorLabel(slots()), GetParam().lastVisitor);
    EXPECT_EQ(session.homeLabel(slots()), GetParam().lastHome);
    EXPECT_EQ(session.entries().row(slots()).choices,
              (std::array<std::string, 3>{GetParam().lastVisitor, GetParam().lastHome, "TIE"}));
    EXPECT_TRUE(resultRowShown(slots(), slots()));
    EXPECT_FALSE(resultRowShown(slots(), slots() - 1));
    session.chooseWinner(slots(), GetParam().lastHome);
    session.editWinPoints(slots(), "24");
    session.editLosePoints(slots(), "17");
    session.chooseWinner(1, "TIE");
    session.editWinPoints(1, "20");
    session.editLosePoints(1, "20");
    EXPECT_FALSE(finalStandingsAvailable(pool.schedule));
    ASSERT_EQ(session.confirm(), std::nullopt);
    EXPECT_EQ(game(week, slots() - 1).winnerValue(), GetParam().lastHomeId);
    EXPECT_EQ(game(week, 0).winnerValue(), TieTeam);
    EXPECT_TRUE(finalStandingsAvailable(pool.schedule));

    const std::vector<std::string> lines =
        resultsPrintLines(pool.schedule, week, ResultsSession(pool, port, week).entries());
    ASSERT_EQ(lines.size(), std::size_t(3 + slots()));
    EXPECT_EQ(lines.back(), std::to_string(slots()) + ". " + GetParam().lastVisitor + " at " +
                                GetParam().lastHome + " won by " + GetParam().lastHome + " 24-17");

    // In an NFL pool, week 17 is not the last: its last game opens no final standings.
    pool.schedule.lastGame(week)->setWinner(NoTeam);
    pool.schedule.lastGame(17)->setWinner(pool.schedule.lastGame(17)->home());
    EXPECT_EQ(finalStandingsAvailable(pool.schedule), lastWeek() == 17);
}

TEST_P(LeagueEntryTest, SpreadsOfEveryGameAreShownAndStored) {
    game(6, slots() - 1).setSpread(103.5);
    SpreadSession session(pool, port, 6);
    ASSERT_EQ(session.games(), slots());
    EXPECT_EQ(session.visitorLabel(slots()), GetParam().lastVisitor);
    EXPECT_EQ(session.homeLabel(slots()), GetParam().lastHome);
    EXPECT_EQ(session.row(slots()).favourite, Favourite::Home);
    EXPECT_EQ(session.row(slots()).points, "3.5");
    session.chooseFavourite(slots(), Favourite::Visitor);
    session.editPoints(slots(), "7.5");
    ASSERT_EQ(session.confirm(), std::nullopt);
    EXPECT_EQ(game(6, slots() - 1).spread(), 7.5);
    PoolSchedule reread;
    ASSERT_TRUE(LoadScheduleFile(reread, pool.SchedulePath, port));
    EXPECT_EQ(reread.game(6, slots() - 1).spread(), 7.5);
}

// The last game's buttons pick its teams; the picks are stored as the league's numbers
// and shown again as its abbreviations, also in the all-picks window's line.
TEST_P(LeagueEntryTest, PicksOfTheLastGameAreStoredAndShownAgain) {
    const int week = lastWeek();
    PicksSession session(pool, port, week);
    ASSERT_EQ(session.games(), slots());
    EXPECT_EQ(session.visitorCaption(slots() - 1), GetParam().lastVisitor);
    EXPECT_EQ(session.homeCaption(slots() - 1), GetParam().lastHome);
    ASSERT_TRUE(session.nextPlayer());
    ASSERT_EQ(session.chooser().selectedName(), "ANN");
    EXPECT_EQ(session.pickTeam(visitorButtonId(slots() - 2)), visitorButtonId(slots() - 1));
    EXPECT_EQ(session.pickTeam(visitorButtonId(slots() - 1)), picks_ids::Tiebreaker);
    EXPECT_EQ(session.boxes().picks[std::size_t(slots() - 1)], GetParam().lastVisitor);
    EXPECT_EQ(session.pickTeam(homeButtonId(slots() - 1)), picks_ids::Tiebreaker);
    EXPECT_EQ(session.boxes().picks[std::size_t(slots() - 1)], GetParam().lastHome);
    session.editTiebreaker("41");
    ASSERT_TRUE(session.confirm().close);
    const WeekPicks& stored = pool.players->find("ANN")->week(week);
    EXPECT_EQ(stored.picks[std::size_t(slots() - 1)], GetParam().lastHomeId);
    EXPECT_EQ(stored.picks[std::size_t(slots() - 2)], visitorOf(slots() - 2));

    PicksSession again(pool, port, week);
    ASSERT_TRUE(again.nextPlayer());
    EXPECT_EQ(again.boxes().picks[std::size_t(slots() - 1)], GetParam().lastHome);
    again.assignDefault();
    EXPECT_EQ(again.boxes().picks[std::size_t(slots() - 1)], GetParam().lastVisitor);

    const std::vector<PicksLine> lines = buildPicksLines(pool.players.get(), pool.schedule, week);
    const auto ann = std::find_if(lines.begin(), lines.end(),
                                  [](const PicksLine& line) { return line.poolName == "ANN"; });
    ASSERT_NE(ann, lines.end());
    ASSERT_EQ(ann->picks.size(), std::size_t(slots()));
    EXPECT_EQ(ann->picks.back(), GetParam().lastHome);
    EXPECT_EQ(std::count(ann->text.begin(), ann->text.end(), '\t'), slots() + 1);
}

} // namespace
} // namespace varno::entry
