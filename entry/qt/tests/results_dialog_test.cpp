// SPDX-License-Identifier: MIT
// The results dialog driven by control id under the offscreen platform.
#include "entry/qt/results_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "entry/qt/entry_dialogs.h"
#include "entry/qt/tests/entry_dialog_fixture.h"
#include "entry/week_change.h"
#include "print/printout.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"

namespace varno::entry {
namespace {

using varno::testing::click;
using varno::testing::retype;
using varno::testing::type;

// Drives the results dialog by control id and checks the winners and points it shows, refuses and
// stores. The fixture prepares two weeks of unequal length, so the tests can see rows disappear
// and can step from one week to the next. Each test opens a week, enters results as a user would
// and then reads the controls or the pool's schedule. Prompts, messages and printing are answered
// by the scripted port, whose expectations must be set before the action. The last test goes
// through the function that runs the dialog modally, instead of opening it directly.
class ResultsDialogTest : public EntryDialogTest<ResultsDialog> {
protected:
    void SetUp() override {
        for (int week : {4, 5}) {
            // Week 4 gets 12 games and week 5 all 15, so stepping down from 5 to 4 has to hide
            // three rows.
            pool.schedule.setGamesPerWeek(week, week == 4 ? 12 : 15);
            for (int slot = 0; slot < league1995().slotsPerWeek; ++slot) {
                // The visitor is slot + 1 and the home team slot + 16: game 15 is slot 14, so
                // teams 15 and 30, which are KC and WAS.
                pool.schedule.game(week, slot).setVisitor(TeamId(slot + 1));
                pool.schedule.game(week, slot).setHome(TeamId(slot + 16));
            }
        }
    }
    // Chooses a winner the way the drop-down list reports it.
    void choose(ResultsDialog& d, int game, const std::string& team) {
        // Control ids count games from 1 while the schedule counts slots from 0, so game 4 here is
        // slot 3 there.
        auto* box = d.controlAs<QComboBox>(winnerBoxId(game));
        const int index = d.findItem(winnerBoxId(game), team);
        ASSERT_GE(index, 0) << team;
        box->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, the signal Qt keeps for a user's choice.
        emit box->activated(index);
    }
};

TEST_F(ResultsDialogTest, ShowsTheWeekWithRowsBeyondItsGamesHidden) {
    // Slot 2 is game 3, between teams 3 and 18, so winner 18 is its home team and has to show as
    // NE.
    pool.schedule.game(4, 2).setWinner(18);
    pool.schedule.game(4, 2).setWinPoints(27);
    pool.schedule.game(4, 2).setLosePoints(24);
    ResultsDialog& d = open(4);
    EXPECT_EQ(d.text(score_ids::WeekNumber), "4");
    EXPECT_EQ(d.text(242), "ATL");
    EXPECT_EQ(d.text(243), "MIA");
    // A winner box offers the visitor, the home team and TIE, in that order, and stands at -1
    // while no result is entered.
    EXPECT_EQ(d.itemCount(winnerBoxId(1)), 3);
    EXPECT_EQ(d.itemText(winnerBoxId(1), 2), "TIE");
    EXPECT_EQ(d.selectedIndex(winnerBoxId(1)), -1);
    EXPECT_EQ(d.text(winnerBoxId(3)), "NE");
    EXPECT_EQ(d.text(winPointsId(3)), "27");
    EXPECT_EQ(d.text(losePointsId(3)), "24");
    EXPECT_EQ(d.text(winPointsId(1)), "");
    EXPECT_TRUE(d.isShown(winnerBoxId(12)));
    for (int game = 13; game <= 15; ++game) {
        EXPECT_FALSE(d.isShown(winnerBoxId(game))) << game;
        EXPECT_FALSE(d.isShown(winPointsId(game))) << game;
        // The boxes of an unused row are hidden, but its labels are emptied instead. Their ids
        // start at game 11, so game 13 is at offset 2.
        EXPECT_EQ(d.text(score_ids::FirstWonByLabel + game - 11), "") << game;
        EXPECT_EQ(d.text(score_ids::FirstDashLabel + game - 11), "") << game;
    }
    EXPECT_EQ(d.focusedId(), winnerBoxId(1));
}

// The two scores of a game read alike: both boxes right-aligned, like their headings.
TEST_F(ResultsDialogTest, BothPointBoxesAlignTheirDigitsAlike) {
    ResultsDialog& d = open(5);
    for (int game = 1; game <= league1995().slotsPerWeek; ++game)
        for (int id : {winPointsId(game), losePointsId(game)})
            EXPECT_EQ(d.controlAs<QLineEdit>(id)->alignment() & Qt::AlignHorizontal_Mask,
                      Qt::AlignRight)
                << "game " << game << ", box " << id;
}

TEST_F(ResultsDialogTest, EnterTieOnGameFifteenAnsweredThirteen) {
    ResultsDialog& d = open(5);
    // The tie button works on the game that has the focus, so the row must be focused before the
    // click.
    d.focus(winnerBoxId(15));
    port.expectText("Enter points at which KC and WAS tied:", "13");
    click(d, score_ids::EnterTie);
    EXPECT_EQ(d.text(winnerBoxId(15)), "TIE");
    EXPECT_EQ(d.text(winPointsId(15)), "13");
    EXPECT_EQ(d.text(losePointsId(15)), "13");

    d.focus(winnerBoxId(2));
    // An empty answer stands for a dismissed prompt, which must leave the game without a winner.
    port.expectText("Enter points at which AZ and MIN tied:", std::nullopt);
    click(d, score_ids::EnterTie);
    EXPECT_EQ(d.selectedIndex(winnerBoxId(2)), -1);
}

TEST_F(ResultsDialogTest, OkRefusesBadScoresWithFocusOnWinningPoints) {
    ResultsDialog& d = open(5);
    choose(d, 4, "TIE");
    type(d, winPointsId(4), "20");
    type(d, losePointsId(4), "17");
    port.expectBeep().expectMessage("Winning and losing points for tie in game 4 must be equal!",
                                    MessageIcon::Stop);
    click(d, score_ids::Ok);
    EXPECT_FALSE(d.finished());
    EXPECT_EQ(d.focusedId(), winPointsId(4));

    // Game 4 has to be put right first: with 20 to 20 the tie is accepted, and only then can the
    // next OK be refused over game 6.
    retype(d, losePointsId(4), "20");
    choose(d, 6, "CIN");
    type(d, winPointsId(6), "17");
    type(d, losePointsId(6), "24");
    port.expectBeep().expectMessage("Game 6 error: Losing points\ncannot exceed winning points.",
                                    MessageIcon::Stop);
    click(d, score_ids::Ok);
    EXPECT_EQ(d.focusedId(), winPointsId(6));

    // Clear works on the focused game and removes both its winner and its points. An empty row is
    // acceptable to OK, which then stores NoTeam for slot 5.
    d.focus(winnerBoxId(6));
    click(d, score_ids::ClearEntry);
    EXPECT_EQ(d.text(winPointsId(6)), "");
    EXPECT_EQ(d.selectedIndex(winnerBoxId(6)), -1);
    click(d, score_ids::Ok);
    ASSERT_TRUE(d.finished());
    EXPECT_EQ(pool.schedule.game(5, 3).winnerValue(), TieTeam);
    EXPECT_EQ(pool.schedule.game(5, 3).winPoints(), 20);
    EXPECT_EQ(pool.schedule.game(5, 5).winnerValue(), NoTeam);
    EXPECT_TRUE(pool.schedule.ScheduleDirty);
}

TEST_F(ResultsDialogTest, EnterMovesTheFocusUnlessOkHasIt) {
    ResultsDialog& d = open(5);
    d.focus(winPointsId(3));
    // This is the command Enter sends. Unlike a click on OK it does not move the focus there
    // first, and so it steps to the next box.
    d.sendCommand(score_ids::Ok);
    EXPECT_FALSE(d.finished());
    EXPECT_EQ(d.focusedId(), losePointsId(3));
}

TEST_F(ResultsDialogTest, WeekArrowAsksAboutAChangedScore) {
    ResultsDialog& d = open(5);
    type(d, winPointsId(1), "7");
    // The command alone moves the shown week number; the question about the changed week waits for
    // the release of the arrow.
    d.sendCommand(WeekUpId);
    EXPECT_EQ(d.text(score_ids::WeekNumber), "6");
    // The first of the two answers is the one given: Cancel returns to week 5 with the typed 7
    // still in its box, while Yes further down stores the 7 and lets the week change.
    port.expectBeep().expectMessage("Week 5 changed.  Save changes?", MessageIcon::Question,
                                    MessageButtons::YesNoCancel, Answer::Cancel, Answer::Yes);
    d.sendNotify(WeekUpId, ui::Notify::Released);
    EXPECT_EQ(d.text(score_ids::WeekNumber), "5");
    EXPECT_EQ(d.text(winPointsId(1)), "7");

    d.sendCommand(WeekDownId);
    port.expectBeep().expectMessage("Week 5 changed.  Save changes?", MessageIcon::Question,
                                    MessageButtons::YesNoCancel, Answer::Yes, Answer::Yes);
    d.sendNotify(WeekDownId, ui::Notify::Released);
    EXPECT_EQ(d.text(score_ids::WeekNumber), "4");
    EXPECT_EQ(pool.schedule.game(5, 0).winPoints(), 7);
    EXPECT_FALSE(d.isShown(winnerBoxId(13))); // week 4 has 12 games
    EXPECT_EQ(d.focusedId(), winnerBoxId(1));
}

TEST_F(ResultsDialogTest, PrintSendsTheShownResults) {
    ResultsDialog& d = open(4);
    choose(d, 1, "MIA");
    type(d, winPointsId(1), "24");
    type(d, losePointsId(1), "7");
    port.expectPrint([](print::Printout& printout) {
        EXPECT_EQ(printout.title(), "NFL RESULTS");
        return true;
    });
    click(d, score_ids::Print);
    // Printing takes the results from the dialog as they stand and does not store them, so the
    // schedule is still unchanged.
    EXPECT_FALSE(pool.schedule.ScheduleDirty);
}

TEST_F(ResultsDialogTest, RunStoresTheShownWeekOnOkOnly) {
    for (const int button : {score_ids::Cancel, score_ids::Ok}) {
        // Reset on each pass, so the flag shows what this button did.
        pool.schedule.ScheduleDirty = false;
        // The driver must be set up before the call below, because the modal dialog keeps control
        // until a button ends it.
        varno::testing::whenModal([button](QWidget* modal) {
            auto* d = dynamic_cast<ResultsDialog*>(modal);
            ASSERT_NE(d, nullptr);
            click(*d, button);
        });
        EXPECT_EQ(runResultsDialog(nullptr, pool, port, 5), button);
        EXPECT_EQ(pool.schedule.ScheduleDirty, button == score_ids::Ok);
    }
}

} // namespace
} // namespace varno::entry
