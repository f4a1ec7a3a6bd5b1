// SPDX-License-Identifier: MIT
// The entry dialogs of an NFL pool driven by key and mouse under the offscreen platform:
// the 16th game's controls take part in the focus order, the team buttons, the
// accelerators and the checks like the other fifteen; a 1995 pool's dialogs have none of
// them.
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <set>

#include "core/tests/scratch_dir.h"
#include "entry/qt/all_picks_window.h"
#include "entry/qt/picks_dialog.h"
#include "entry/qt/results_dialog.h"
#include "entry/qt/schedule_dialog.h"
#include "entry/qt/spread_dialog.h"
#include "entry/qt/tests/entry_dialog_fixture.h"
#include "entry/tests/league_pool.h"
#include "entry/tests/spread_fixture.h"
#include "entry/week_change.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"

namespace varno::entry {
namespace {

using varno::testing::click;
using varno::testing::pressKey;
using varno::testing::processEventsFor;
using varno::testing::retype;
using varno::testing::type;

constexpr TeamId TEN = 32, WAS = 33;

template <class DialogT> class NflDialogTest : public EntryDialogTest<DialogT> {
protected:
    void SetUp() override {
        league_pool::fillLeaguePool(this->pool, leagueNfl());
        this->pool.SchedulePath = (scratch.path() / ScheduleFileName).string();
    }
    QWidget* focused() { return QApplication::focusWidget(); }
    // Tab from the control, as the user presses it there.
    int tabFrom(DialogT& d, int id) {
        d.focus(id);
        pressKey(d.control(id), Qt::Key_Tab);
        return d.focusedId();
    }

    varno::testing::ScratchDir scratch{"nfl-dialogs"};
};

using NflScheduleDialogTest = NflDialogTest<ScheduleDialog>;
using NflResultsDialogTest = NflDialogTest<ResultsDialog>;
using NflSpreadDialogTest = NflDialogTest<SpreadDialog>;
using NflPicksDialogTest = NflDialogTest<PicksDialog>;

TEST_F(NflScheduleDialogTest, TheSixteenthGameIsTypedAndItsTeamsClicked) {
    pool.schedule = PoolSchedule(leagueNfl());
    ScheduleDialog& d = open(1);
    EXPECT_TRUE(d.isChecked(radioOfGames(16)));
    for (int games = 10; games <= 16; ++games)
        EXPECT_EQ(d.control(radioOfGames(games)) != nullptr, games >= 12) << games;
    EXPECT_TRUE(d.isShown(visitorBoxId(16)));
    EXPECT_EQ(d.text(sched_ids::FirstNumberLabel + 5), "16");
    EXPECT_EQ(d.text(sched_ids::FirstAtLabel + 5), "at");

    // The 32 teams' buttons, TEN and WAS last; none for the tie's number.
    EXPECT_EQ(d.text(teamButtonId(1)), "ARI");
    EXPECT_EQ(d.text(teamButtonId(TEN)), "TEN");
    EXPECT_EQ(d.text(teamButtonId(WAS)), "WAS");
    EXPECT_EQ(d.control(teamButtonId(TieTeam)), nullptr);

    // Tab runs from the 15th game's home box into the 16th game's boxes; typed letters
    // become capitals.
    EXPECT_EQ(tabFrom(d, homeBoxId(15)), visitorBoxId(16));
    type(d, visitorBoxId(16), "ten");
    EXPECT_EQ(d.text(visitorBoxId(16)), "TEN");
    pressKey(d.control(visitorBoxId(16)), Qt::Key_Tab);
    EXPECT_EQ(d.focusedId(), homeBoxId(16));
    // A team button fills the box with the focus; after the 16th home team the next
    // button's team goes to the first visitor.
    click(d, teamButtonId(WAS));
    EXPECT_EQ(d.text(homeBoxId(16)), "WAS");
    EXPECT_FALSE(d.isEnabled(teamButtonId(WAS)));
    EXPECT_EQ(d.focusedId(), visitorBoxId(1));
    d.focus(teamButtonId(1));
    pressKey(d.control(teamButtonId(1)), Qt::Key_Space);
    EXPECT_EQ(d.text(visitorBoxId(1)), "ARI");
    // Enter on the 16th game's home box walks on instead of closing.
    d.focus(homeBoxId(16));
    pressKey(d.control(homeBoxId(16)), Qt::Key_Return);
    EXPECT_FALSE(d.finished());
    EXPECT_NE(d.focusedId(), homeBoxId(16));

    // Alt+S saves the week.
    pressKey(&d, Qt::Key_S, Qt::AltModifier);
    processEventsFor(200);
    EXPECT_EQ(pool.schedule.game(1, 15).visitor(), TEN);
    EXPECT_EQ(pool.schedule.game(1, 15).home(), WAS);
    EXPECT_EQ(pool.schedule.game(1, 0).visitor(), 1);
    EXPECT_TRUE(d.session().saved());
}

TEST_F(NflScheduleDialogTest, AByeWeekHidesTheLastColumnsAndTheArrowsReachWeekEighteen) {
    ScheduleDialog& d = open(1);
    click(d, radioOfGames(13));
    EXPECT_EQ(pool.schedule.gamesPerWeek(1), 13);
    for (int game = 14; game <= 16; ++game) {
        EXPECT_FALSE(d.isShown(visitorBoxId(game))) << game;
        EXPECT_FALSE(d.isShown(homeBoxId(game))) << game;
        EXPECT_EQ(d.text(sched_ids::FirstNumberLabel + game - 11), "") << game;
    }
    EXPECT_EQ(d.text(homeBoxId(16)), "WAS"); // hidden, not emptied
    click(d, radioOfGames(16));
    EXPECT_TRUE(d.isShown(homeBoxId(16)));

    click(d, sched_ids::SaveWeek);
    click(d, WeekDownId);
    EXPECT_EQ(d.text(sched_ids::WeekNumber), "18");
    EXPECT_EQ(pool.CurrentWeek, 18);
    click(d, WeekUpId);
    EXPECT_EQ(d.text(sched_ids::WeekNumber), "1");
}

TEST_F(NflResultsDialogTest, TheSixteenthGameTakesAWinnerScoresAndATie) {
    ResultsDialog& d = open(18);
    EXPECT_EQ(d.text(resultVisitorLabelId(16)), "TEN");
    EXPECT_EQ(d.text(resultHomeLabelId(16)), "WAS");
    EXPECT_EQ(d.text(score_ids::FirstNumberLabel + 5), "16");
    EXPECT_EQ(d.text(score_ids::FirstWonByLabel + 5), "won by");
    EXPECT_EQ(d.text(score_ids::FirstDashLabel + 5), "---");
    // The 15th game's labels keep their ids beside the 16th's.
    EXPECT_EQ(d.text(resultHomeLabelId(15)), "TB");
    EXPECT_EQ(d.text(score_ids::FirstDashLabel), "---");

    // The winner box chosen by key, the scores typed, Tab running along the row.
    EXPECT_EQ(tabFrom(d, losePointsId(15)), winnerBoxId(16));
    auto* winner = d.controlAs<QComboBox>(winnerBoxId(16));
    pressKey(winner, Qt::Key_Down);
    pressKey(winner, Qt::Key_Down);
    EXPECT_EQ(d.text(winnerBoxId(16)), "WAS");
    pressKey(winner, Qt::Key_Tab);
    EXPECT_EQ(d.focusedId(), winPointsId(16));
    type(d, winPointsId(16), "24");
    pressKey(d.control(winPointsId(16)), Qt::Key_Tab);
    EXPECT_EQ(d.focusedId(), losePointsId(16));
    type(d, losePointsId(16), "27");
    port.expectBeep().expectMessage("Game 16 error: Losing points\ncannot exceed winning points.",
                                    MessageIcon::Stop);
    click(d, score_ids::Ok);
    EXPECT_FALSE(d.finished());
    EXPECT_EQ(d.focusedId(), winPointsId(16));

    // Alt+T makes the game with the focus a tie.
    d.focus(winnerBoxId(16));
    port.expectText("Enter points at which TEN and WAS tied:", "13");
    pressKey(&d, Qt::Key_T, Qt::AltModifier);
    processEventsFor(200);
    EXPECT_EQ(d.text(winnerBoxId(16)), "TIE");
    EXPECT_EQ(d.text(winPointsId(16)), "13");
    EXPECT_EQ(d.text(losePointsId(16)), "13");
    click(d, score_ids::Ok);
    ASSERT_TRUE(d.finished());
    EXPECT_EQ(pool.schedule.game(18, 15).winnerValue(), TieTeam);
    EXPECT_EQ(pool.schedule.game(18, 15).winPoints(), 13);
}

TEST_F(NflResultsDialogTest, AByeWeekHidesTheLastRows) {
    pool.schedule.setGamesPerWeek(9, 14);
    ResultsDialog& d = open(9);
    EXPECT_TRUE(d.isShown(winnerBoxId(14)));
    for (int game : {15, 16}) {
        EXPECT_FALSE(d.isShown(winnerBoxId(game))) << game;
        EXPECT_FALSE(d.isShown(resultVisitorLabelId(game))) << game;
        EXPECT_EQ(d.text(score_ids::FirstWonByLabel + game - 11), "") << game;
    }
}

TEST_F(NflSpreadDialogTest, TheSixteenthGameTakesItsFavouriteAndPoints) {
    // A stored 100.0 shows whole, and the box refuses it when Tab leaves it.
    pool.schedule.game(18, 15).setSpread(100.0);
    SpreadDialog& d = open(18);
    EXPECT_EQ(d.text(visitorRadioId(16)), "TEN");
    EXPECT_EQ(d.text(homeRadioId(16)), "WAS");
    EXPECT_TRUE(d.isChecked(visitorRadioId(16)));
    EXPECT_TRUE(d.isShown(spread_ids::FirstNumberLabel + 5));
    EXPECT_EQ(d.text(pointsBoxId(16)), "100.0");
    d.focus(pointsBoxId(16));
    port.expectMessage(spread_fixture::rangeMessage());
    pressKey(d.control(pointsBoxId(16)), Qt::Key_Tab);
    EXPECT_EQ(d.focusedId(), pointsBoxId(16));
    retype(d, pointsBoxId(16), "7.5");
    click(d, homeRadioId(16));
    // Alt+O closes with OK.
    pressKey(&d, Qt::Key_O, Qt::AltModifier);
    processEventsFor(200);
    ASSERT_TRUE(d.finished());
    EXPECT_EQ(pool.schedule.game(18, 15).spread(), 107.5);
}

TEST_F(NflSpreadDialogTest, AByeWeekHidesTheLastRows) {
    pool.schedule.setGamesPerWeek(7, 13);
    SpreadDialog& d = open(7);
    for (int game = 14; game <= 16; ++game) {
        EXPECT_FALSE(d.isShown(pointsBoxId(game))) << game;
        EXPECT_FALSE(d.isShown(spread_ids::FirstNumberLabel + game - 11)) << game;
        EXPECT_FALSE(d.isShown(spread_ids::FirstAtLabel + game - 11)) << game;
    }
}

TEST_F(NflPicksDialogTest, TheSixteenthGamesButtonsPickByKeyAndLeadToTheTiebreaker) {
    PicksDialog& d = open(18, [](int) {});
    EXPECT_EQ(d.text(visitorButtonId(15)), "TEN");
    EXPECT_EQ(d.text(homeButtonId(15)), "WAS");
    EXPECT_EQ(visitorButtonId(15), 1647);
    EXPECT_TRUE(d.isShown(pickBoxId(15)));
    EXPECT_EQ(d.text(picks_ids::FirstNumberLabel + 5), "16");

    pressKey(&d, Qt::Key_Plus, Qt::AltModifier);
    ASSERT_EQ(d.text(picks_ids::Chooser), "ANN");
    // Space on the 15th game's visitor picks it and moves on to the 16th's.
    d.focus(visitorButtonId(14));
    pressKey(d.control(visitorButtonId(14)), Qt::Key_Space);
    EXPECT_EQ(d.focusedId(), visitorButtonId(15));
    pressKey(d.control(visitorButtonId(15)), Qt::Key_Space);
    EXPECT_EQ(d.text(pickBoxId(15)), "TEN");
    EXPECT_EQ(d.focusedId(), picks_ids::Tiebreaker);
    // Tab passes the 16th game's buttons on the way to the tiebreaker too.
    EXPECT_EQ(tabFrom(d, homeButtonId(14)), visitorButtonId(15));
    pressKey(d.control(visitorButtonId(15)), Qt::Key_Tab);
    EXPECT_EQ(d.focusedId(), homeButtonId(15));
    pressKey(d.control(homeButtonId(15)), Qt::Key_Space);
    EXPECT_EQ(d.text(pickBoxId(15)), "WAS");
    EXPECT_EQ(d.focusedId(), picks_ids::Tiebreaker);
    type(d, picks_ids::Tiebreaker, "41");
    pressKey(d.control(picks_ids::Tiebreaker), Qt::Key_Return);
    EXPECT_EQ(d.focusedId(), picks_ids::Ok);
    pressKey(d.control(picks_ids::Ok), Qt::Key_Return);
    ASSERT_TRUE(d.finished());
    const WeekPicks& stored = pool.players->find("ANN")->week(18);
    EXPECT_EQ(stored.picks[15], WAS);
    EXPECT_EQ(stored.picks[14], league_pool::visitorOf(leagueNfl(), 14));
    EXPECT_EQ(stored.tiebreaker, 41);
}

TEST_F(NflPicksDialogTest, AByeWeekHidesTheLastColumnsAndDefaultFillsTheRest) {
    pool.schedule.setGamesPerWeek(10, 14);
    PicksDialog& d = open(10, [](int) {});
    for (int slot : {14, 15})
        for (int id : {pickBoxId(slot), visitorButtonId(slot), homeButtonId(slot),
                       picks_ids::FirstNumberLabel + slot - 10})
            EXPECT_FALSE(d.isShown(id)) << id;
    pressKey(&d, Qt::Key_Plus, Qt::AltModifier);
    pressKey(&d, Qt::Key_D, Qt::AltModifier);
    processEventsFor(200);
    EXPECT_EQ(d.text(pickBoxId(13)), "PIT");
    EXPECT_EQ(d.text(pickBoxId(15)), "");
}

TEST_F(NflPicksDialogTest, TheAllPicksWindowShowsSixteenPicks) {
    WeekPicks& ann = pool.players->find("ANN")->week(18);
    for (int slot = 0; slot < 16; ++slot)
        ann.picks[std::size_t(slot)] = league_pool::homeOf(leagueNfl(), slot);
    AllPicksWindow window(nullptr, pool, port, 18);
    const AllPicks& picks = window.picks();
    ASSERT_EQ(picks.count(), 3);
    const PicksLine& line = picks.line(1);
    ASSERT_EQ(line.poolName, "ANN");
    ASSERT_EQ(line.picks.size(), 16u);
    EXPECT_EQ(line.picks[15], "WAS");
    EXPECT_EQ(line.picks[14], "TB");
}

// A 1995 pool's dialogs have none of the 16th game's controls (ids are per dialog: the
// schedule's 102 is the spread dialog's visitor of game 2).
TEST(League1995Dialogs, HaveNoSixteenthGame) {
    Pool pool;
    varno::testing::ScriptedPort port;
    ScheduleDialog schedule(nullptr, pool, port, 1);
    ResultsDialog results(nullptr, pool, port, 1);
    SpreadDialog spread(nullptr, pool, port, 1);
    PicksDialog picks(nullptr, pool, port, 1);
    const struct {
        const ui::ControlHost* dialog;
        std::set<int> sixteenth;
    } dialogs[] = {
        {&schedule,
         {visitorBoxId(16), homeBoxId(16), radioOfGames(16), 1916, 236, teamButtonId(TEN),
          teamButtonId(WAS)}},
        {&results,
         {winnerBoxId(16), winPointsId(16), losePointsId(16), 278, 279, 1916, 236, 1203, 277}},
        {&spread,
         {visitorRadioId(16), homeRadioId(16), pickEmRadioId(16), pointsBoxId(16), 1916, 236}},
        {&picks, {pickBoxId(15), visitorButtonId(15), homeButtonId(15), 1916}},
    };
    for (const auto& d : dialogs)
        for (int id : d.dialog->controlIds())
            EXPECT_EQ(d.sixteenth.count(id), 0u) << id;
    EXPECT_EQ(schedule.text(teamButtonId(30)), "WAS");
    EXPECT_EQ(results.text(272), "---");
}

} // namespace
} // namespace varno::entry
