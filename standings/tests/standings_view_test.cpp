// SPDX-License-Identifier: MIT
// The standings windows' contents without the window: the lines, the Info boxes, the
// printout and the final standings' weeks.
#include "standings/standings_view.h"

#include <gtest/gtest.h>

#include "core/tests/scoring_fixture.h"
#include "dialogs/command_ids.h"
#include "print/print_job.h"
#include "print/recording_device.h"
#include "standings/tests/standings_fixture.h"
#include "testing/scripted_port.h"

namespace varno::standings {
namespace {

using namespace fixture;
using testing::ScriptedPort;

using Lines = std::vector<std::string>;

// Opens weekly, season and final standings over small prepared pools and checks the text they
// produce: the lines, the Info boxes, the printout and the help topic. A test changes the pool,
// opens a view, queues the expected interactions on a scripted port, and then runs a menu command.
// The expectations must be queued before the command, because the port answers from the front of
// its script. A second fixture repeats the week-dependent checks with an NFL schedule of 18 weeks.
class StandingsViewTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so a test may change results, picks
    // or players freely without affecting the next one.
    StandingsViewTest() { standardPool(pool); }

    // The title goes in with the request and comes back as the first line. A test that leaves the
    // Monday game unplayed therefore has to pass the PARTIAL title itself if it wants to see it.
    StandingsView weekly(const std::string& title = "WEEKLY STANDINGS FOR WEEK 5") {
        return StandingsView::open(pool, {cmd::WeeklyStandings, Week, title}, port);
    }
    StandingsView season(int week = Week,
                         const std::string& title = "SEASON STANDINGS THRU WEEK 5") {
        return StandingsView::open(pool, {cmd::SeasonStandings, week, title}, port);
    }

    Pool pool;
    // A step still queued when the fixture is destroyed fails the test, so a box that never
    // appeared is noticed even where done() is not asked.
    ScriptedPort port;
};

// ANN and BOB share place 1 with 10 right each, so CAL gets place 3, not 2. The higher season
// total of CAL (14) does not matter here, as the week decides the order. The consensus percentage
// drops its fraction: 19 of 75 is 25.3 and shows as 25, where 75 is 5 weeks of 15 games.
TEST_F(StandingsViewTest, WeeklyLinesRankTheWeekAndEndWithWinnerAndConsensus) {
    const StandingsView view = weekly();
    EXPECT_EQ(view.kind(), StandingsKind::Weekly);
    EXPECT_EQ(view.lines(),
              (Lines{"WEEKLY STANDINGS FOR WEEK 5", " ", "    Player\tWeek\tSeason", " ",
                     "  1.\tANN\t10\t 13", "  1.\tBOB\t10\t 10", "  3.\tCAL\t 9\t 14", " ",
                     "There is a 2-way tie for first place.  ANN wins on the "
                     "tiebreaker!",
                     " ", "CONSENSUS Last week: 12 right. Season: 19 out of 75 (25%)"}));
}

// The same three players in the order of their totals, 14, 13 and 10, whatever their week was.
// There is no winner line in a season view, which is why two blank lines stand together before the
// record.
TEST_F(StandingsViewTest, SeasonLinesRankTheTotalsAndEndWithTheSeasonRecord) {
    const StandingsView view = season();
    EXPECT_EQ(view.kind(), StandingsKind::Season);
    EXPECT_EQ(view.lines(),
              (Lines{"SEASON STANDINGS THRU WEEK 5", " ", "    Player\tWeek\tSeason", " ",
                     "  1.\tCAL\t 9\t 14", "  2.\tANN\t10\t 13", "  3.\tBOB\t10\t 10", " ", " ",
                     "CONSENSUS season record: 19 out of 75 (25%)"}));
}

// Whatever week the prompts would offer, the final standings count weeks 1 to 17: BOB's
// perfect week 17 puts him first, and the consensus record counts 255 games.
TEST_F(StandingsViewTest, FinalStandingsCountTheWholeSeason) {
    // Neither this week nor the 0 in the request below may decide which week the view counts to.
    pool.CurrentWeek = 9;
    playWeek(pool, 17);
    PlayerRecord& bob = *pool.players->find("BOB");
    for (int slot = 0; slot < SlotsPerWeek; ++slot)
        bob.week(17).picks[std::size_t(slot)] = visitorOf(slot);
    const StandingsView view =
        StandingsView::open(pool, {cmd::FinalStandings, 0, "VARNO FINAL SEASON STANDINGS"}, port);
    EXPECT_EQ(view.kind(), StandingsKind::Season);
    EXPECT_EQ(view.week(), 17);
    // BOB had 10 and gains 15 in week 17, which makes 25. CAL and ANN get nothing for that week
    // and stay at 14 and 13. The consensus keeps its 19 right, but is now measured against 17
    // weeks of 15 games: 19 of 255 is 7.45 percent, shown as 7.
    EXPECT_EQ(view.lines(),
              (Lines{"VARNO FINAL SEASON STANDINGS", " ", "    Player\tWeek\tSeason", " ",
                     "  1.\tBOB\t15\t 25", "  2.\tCAL\t 0\t 14", "  3.\tANN\t 0\t 13", " ", " ",
                     "CONSENSUS season record: 19 out of 255 (7%)"}));
    EXPECT_EQ(view.helpTopic(), SeasonHelpTopic);
}

// The winner line and the Info boxes follow the Monday-night game. The leaders ANN and
// BOB are level on picks in every case (all three picked WAS on Monday night).
TEST_F(StandingsViewTest, WinnerAndTiebreakerFollowTheMondayNightGame) {
    // The box adds both scores (24 + 17 = 41), puts the winner first and pads a score to two
    // places, as in "TAB  3". A tied game has TIE in the winner's place. A score of -1 means no
    // score, so a known winner alone is not enough for the tiebreaker: the last case still gets
    // the beep.
    const struct {
        const char* what;
        TeamId winner;
        int winPoints, losePoints;
        const char* title;
        const char* winnerLine;
        const char* tiebreaker; // nullptr: unavailable, with a beep
    } cases[] = {
        {"TAB wins", MondayVisitor, 24, 17, "WEEKLY STANDINGS FOR WEEK 5",
         "There is a 2-way tie for first place.  ANN wins on the tiebreaker!",
         "Tiebreaker: 41\r\n\r\nTAB 24\r\nWAS 17"},
        {"WAS wins", MondayHome, 27, 3, "WEEKLY STANDINGS FOR WEEK 5",
         "There is a 2-way tie for first place.  ANN wins on the tiebreaker!",
         "Tiebreaker: 30\r\n\r\nWAS 27\r\nTAB  3"},
        {"tied 20-20", TieTeam, 20, 20, "WEEKLY STANDINGS FOR WEEK 5",
         "There is a 2-way tie for first place.  ANN wins on the tiebreaker!",
         "Tiebreaker: 40\r\n\r\nTIE 20\r\nTAB 20"},
        {"not played", NoTeam, -1, -1, "PARTIAL WEEKLY STANDINGS - WEEK 5",
         "There is a 2-way tie for the week.\r\nANN and BOB are tied so far.", nullptr},
        {"winner without its scores", MondayVisitor, -1, -1, "WEEKLY STANDINGS FOR WEEK 5",
         "There is a 2-way tie for the week.\r\nANN and BOB tie on the tiebreaker!", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the Monday result the case before it left in the pool, so the view
        // has to be opened after this call.
        endMonday(pool, Week, c.winner, c.winPoints, c.losePoints);
        const StandingsView view = weekly(c.title);
        EXPECT_EQ(view.lines().front(), c.title);
        EXPECT_EQ(view.title(), c.title);
        // Counted from the end, the lines are the consensus, a blank, and then the winner line.
        // This holds however many players are ranked above them. The line keeps its \r\n here, as
        // it does in the Info box.
        EXPECT_EQ(view.lines()[view.lines().size() - 3], c.winnerLine);

        port.expectMessage(c.winnerLine, MessageIcon::Information);
        EXPECT_TRUE(view.run(standings_menu::Winner, port));
        if (c.tiebreaker) {
            port.expectMessage(c.tiebreaker, MessageIcon::Information);
        } else {
            // The order is part of the expectation: the beep has to come before the box, or both
            // steps fail as the wrong kind.
            port.expectBeep().expectMessage(
                "Tiebreaker unavailable. Monday Night\nscore not found for Week 5.",
                MessageIcon::Information);
        }
        EXPECT_TRUE(view.run(standings_menu::Tiebreaker, port));
        // Asked inside the loop so that a step left over is reported under the case that queued it
        // and cannot be taken by the next one.
        EXPECT_TRUE(port.done());
    }
}

// Both boxes share a caption, so the whole Message is given here; the shorter overload has no
// argument for the caption. The two expectations are used in the order queued, the weekly box
// first.
TEST_F(StandingsViewTest, ConsensusBoxHoldsTheRecordOfItsKind) {
    const StandingsView week = weekly();
    const StandingsView total = season();
    port.expectMessage(Message{"Last week: 12 right\r\nSeason: 19 out of 75 (25%)",
                               "VARNO CONSENSUS", MessageIcon::Information})
        .expectMessage(Message{"season record: 19 out of 75 (25%)", "VARNO CONSENSUS",
                               MessageIcon::Information});
    EXPECT_TRUE(week.run(standings_menu::Consensus, port));
    EXPECT_TRUE(total.run(standings_menu::Consensus, port));
    // A season window has neither the winner nor the tiebreaker.
    EXPECT_FALSE(total.run(standings_menu::Winner, port));
    // False means that the view did not take the command. The script is empty by now, so a beep or
    // a box from either command would fail the test as well.
    EXPECT_FALSE(total.run(standings_menu::Tiebreaker, port));
}

// The window shows what was true when it opened, however the results and picks change
// while it is open.
TEST_F(StandingsViewTest, OpenedStandingsKeepWhatTheyShowed) {
    const StandingsView view = weekly();
    const Lines shown = view.lines();
    // The new result would make the tiebreaker 33 with WAS as the winner. The box expected below
    // still shows 24 + 17 = 41 for TAB, the score at the time of opening.
    endMonday(pool, Week, MondayHome, 30, 3);
    pool.players->find("CAL")->week(Week).picks.fill(TieTeam);
    EXPECT_EQ(view.lines(), shown);
    port.expectMessage("Tiebreaker: 41\r\n\r\nTAB 24\r\nWAS 17", MessageIcon::Information);
    view.run(standings_menu::Tiebreaker, port);
}

// The consensus player stands in the same player list but is neither ranked nor counted as a
// player, so ZED is alone. The season column is 2 from week 4 plus 8 from this week, and 12 of 75
// is exactly 16 percent.
TEST_F(StandingsViewTest, OnePlayerBesidesTheConsensusPlayer) {
    pool.players = std::make_unique<PlayerList>();
    addPlayer(pool, ConsensusPoolName, {{Week, 12}});
    addPlayer(pool, "ZED", {{4, 2}, {Week, 8}}, 30);
    // Copied into a local because weekly() returns a temporary view, and because both iterators
    // below must come from one and the same vector. The first four lines, from the title to the
    // blank under the headings, are skipped.
    const Lines weeklyLines = weekly().lines();
    EXPECT_EQ(Lines(weeklyLines.begin() + 4, weeklyLines.end()),
              (Lines{"  1.\tZED\t 8\t 10", " ", "Only one Player!", " ",
                     "CONSENSUS Last week: 12 right. Season: 12 out of 75 (16%)"}));
    const Lines seasonLines = season().lines();
    EXPECT_EQ(
        Lines(seasonLines.begin() + 4, seasonLines.end()),
        (Lines{"  1.\tZED\t 8\t 10", " ", " ", "CONSENSUS season record: 12 out of 75 (16%)"}));
}

// A \r\n pair becomes a single blank, not two, and a lone \n or \r becomes one each. Tabs must
// come through unchanged, since they separate the columns of a row.
TEST(RowText, ALineBreakInsideALineShowsAsOneBlank) {
    const struct {
        const char* line;
        const char* row;
    } cases[] = {
        {"There is a 2-way tie for the week.\r\nANN and BOB are tied so far.",
         "There is a 2-way tie for the week. ANN and BOB are tied so far."},
        {"one\ntwo\rthree", "one two three"},
        {"  1.\tANN\t10\t 13", "  1.\tANN\t10\t 13"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowText(c.line), c.row);
}

// The rows go to the printer as the list shows them: a tie for the week reads as one
// sentence on the paper too.
TEST_F(StandingsViewTest, PrintsItsRowsUnderItsTitleAndShowsItsHelpTopic) {
    // Without a Monday result the winner line contains a line break, which is the case that makes
    // rows() differ from lines().
    endMonday(pool, Week, NoTeam, -1, -1);
    for (const bool isWeekly : {true, false}) {
        SCOPED_TRACE(isWeekly ? "weekly" : "season");
        const StandingsView view = isWeekly ? weekly() : season();
        Lines printed;
        // The port calls this handler inside view.run(), so the captured references are still
        // alive then. If it were never called, printed would stay empty and the comparison with
        // the rows would fail.
        port.expectPrint([&](print::Printout& printout) {
            EXPECT_EQ(printout.title(), view.title());
            print::RecordingDevice device;
            print::preparePrintout(printout, device);
            EXPECT_EQ(print::printPages(printout, device, {}), print::PrintError::None);
            printed = device.textsOnPage(1);
            // The handler's result is what the port's print() returns to the view.
            return true;
        });
        EXPECT_TRUE(view.run(standings_menu::Print, port));
        EXPECT_EQ(printed, view.rows());
        // Row 8 follows the title, a blank, the headings, a blank, three players and another
        // blank. Only the weekly view has a winner line there.
        if (isWeekly) {
            EXPECT_EQ(printed.at(8),
                      "There is a 2-way tie for the week. ANN and BOB are tied so far.");
        }

        port.expectHelp(HelpFile::Main, isWeekly ? 40 : 50);
        EXPECT_TRUE(view.run(standings_menu::Help, port));
        // Exit is the window's own.
        EXPECT_FALSE(view.run(standings_menu::Exit, port));
    }
}

} // namespace
} // namespace varno::standings

namespace varno::standings {
namespace {

// An NFL pool: 16 games in each of 18 weeks, every result in but week 18's last game
// (TEN at WAS); ANN picks every visitor, BOB every home team.
class NflStandingsViewTest : public ::testing::Test {
protected:
    // Picks and tiebreakers are set through references into the scoring pool, so they must be
    // complete before its players are moved out. last() reads the schedule of the fixture's own
    // pool and can be used only after that move.
    NflStandingsViewTest() {
        varno::testing::ScoringPool scoring(leagueNfl());
        for (int week = 1; week <= 18; ++week)
            scoring.fillWeek(week, 16);
        scoring.add(ConsensusPoolName);
        PlayerRecord& ann = scoring.add("ANN");
        PlayerRecord& bob = scoring.add("BOB");
        for (int week = 1; week <= 18; ++week) {
            scoring.pickRight(ann, week, 16);
            scoring.pickRight(bob, week, 0);
            ann.week(week).tiebreaker = 40;
            bob.week(week).tiebreaker = 50;
        }
        pool.schedule = std::move(scoring.schedule);
        pool.players = std::make_unique<PlayerList>(std::move(scoring.players));
        last().setWinner(NoTeam);
        last().setWinPoints(-1);
        last().setLosePoints(-1);
    }
    // Refers to the game inside the pool, so a change made through it is seen by the next view
    // opened. The result is dereferenced unchecked and relies on week 18 having games.
    GameRecord& last() { return *pool.schedule.lastGame(18); }

    Pool pool;
    ScriptedPort port;
};

TEST_F(NflStandingsViewTest, FinalStandingsAreWeek18sAndTheBoxesNameTheLeaguesTeams) {
    last().setWinner(33); // WAS
    last().setWinPoints(24);
    last().setLosePoints(21);
    // The request names week 3, yet the view must report 18, the last week of this league. The
    // word final is an ordinary name here, as C++ gives it a special meaning only in class and
    // virtual function declarations.
    const StandingsView final =
        StandingsView::open(pool, {cmd::FinalStandings, 3, "VARNO FINAL SEASON STANDINGS"}, port);
    EXPECT_EQ(final.week(), 18);
    EXPECT_EQ(final.kind(), StandingsKind::Season);
    const StandingsView week18 =
        StandingsView::open(pool, {cmd::WeeklyStandings, 18, "WEEKLY STANDINGS FOR WEEK 18"}, port);
    // Fifteen visitors won 20-10; WAS at home won the 16th game.
    EXPECT_EQ(week18.lines()[4].substr(0, 8), "  1.\tANN");
    // 24 + 21 = 45, with the home team first because it won.
    port.expectMessage("Tiebreaker: 45\r\n\r\nWAS 24\r\nTEN 21", MessageIcon::Information);
    EXPECT_TRUE(week18.run(standings_menu::Tiebreaker, port));
    EXPECT_TRUE(port.done());
}

// Week 18 of 2025 ends on a Sunday: the box says "the last game" where the last game
// is not played on a Monday.
TEST_F(NflStandingsViewTest, TheTiebreakerBoxNamesTheLastGameByItsDay) {
    // The dates are written as year, month and day in one number: a Sunday, a Saturday, no date at
    // all, and a Monday. A game without a date gets the general wording, not the Monday one.
    const struct {
        int date;
        const char* text;
    } cases[] = {
        {20260104, "Tiebreaker unavailable. The last game's\nscore not found for Week 18."},
        {20251220, "Tiebreaker unavailable. The last game's\nscore not found for Week 18."},
        {0, "Tiebreaker unavailable. The last game's\nscore not found for Week 18."},
        {20260105, "Tiebreaker unavailable. Monday Night\nscore not found for Week 18."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        // Only the date differs between the cases. The game still has no winner and no scores from
        // the constructor, which is why the tiebreaker is unavailable in all of them.
        last().setKickoff({c.date, 1625});
        const StandingsView view = StandingsView::open(
            pool, {cmd::WeeklyStandings, 18, "PARTIAL WEEKLY STANDINGS - WEEK 18"}, port);
        port.expectBeep().expectMessage(c.text, MessageIcon::Information);
        EXPECT_TRUE(view.run(standings_menu::Tiebreaker, port));
        EXPECT_TRUE(port.done());
    }
}

} // namespace
} // namespace varno::standings
