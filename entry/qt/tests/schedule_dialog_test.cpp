// SPDX-License-Identifier: MIT
// The schedule dialog driven by control id under the offscreen platform.
#include "entry/qt/schedule_dialog.h"

#include <gtest/gtest.h>

#include "entry/qt/tests/entry_dialog_fixture.h"
#include "entry/week_change.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"

namespace varno::entry {
namespace {

using varno::testing::click;
using varno::testing::type;

// Drives the schedule dialog by control id and checks how teams get into its boxes, how the games
// of a week are counted and when a week is stored. Teams arrive from buttons or from the keyboard,
// and the dialog's session keeps track of the current box, the week and whether the week is saved.
// The tests compare that session, the controls and the pool's schedule with one another. Questions
// and messages are scripted on the port before the click or release that brings them up.
constexpr int ButtonNE = 88, ButtonDAL = 78, ButtonMIA = 86;

using ScheduleDialogTest = EntryDialogTest<ScheduleDialog>;

TEST_F(ScheduleDialogTest, TeamButtonsFillTheBoxesAndMoveTheFocus) {
    ScheduleDialog& d = open(2);
    EXPECT_EQ(d.text(sched_ids::WeekNumber), "2");
    EXPECT_EQ(d.focusedId(), visitorBoxId(1));
    // Each click fills the current box and moves on: visitor 1, home 1, visitor 2, which leaves
    // the focus on home 2.
    for (int id : {ButtonNE, ButtonDAL, ButtonMIA})
        click(d, id);
    EXPECT_EQ(d.text(visitorBoxId(1)), "NE");
    EXPECT_EQ(d.text(homeBoxId(1)), "DAL");
    EXPECT_EQ(d.text(visitorBoxId(2)), "MIA");
    EXPECT_EQ(d.focusedId(), homeBoxId(2));
    EXPECT_FALSE(d.isEnabled(ButtonNE));
    // A team's button is disabled once the team is used. Reset enables the buttons again but
    // leaves the boxes as they are.
    click(d, sched_ids::ResetTeams);
    EXPECT_TRUE(d.isEnabled(ButtonNE));
    EXPECT_EQ(d.text(visitorBoxId(1)), "NE");
}

TEST_F(ScheduleDialogTest, GamesRadiosHideColumnsAtOnceAndSurviveCancel) {
    // Slot 13 is game 14, one of the columns the 12-game radio button hides, so its text can show
    // whether hiding loses anything.
    pool.schedule.game(3, 13).setVisitor(27);
    ScheduleDialog& d = open(3);
    EXPECT_TRUE(d.isChecked(radioOfGames(15)));
    click(d, radioOfGames(12));
    // The count goes straight into the pool without waiting for OK, which is why the 11 chosen
    // below outlasts Cancel.
    EXPECT_EQ(pool.schedule.gamesPerWeek(3), 12);
    EXPECT_TRUE(d.isShown(homeBoxId(12)));
    for (int game = 13; game <= 15; ++game) {
        EXPECT_FALSE(d.isShown(visitorBoxId(game))) << game;
        // The label ids start at game 11, so game 13 is at offset 2 and game 14 at offset 3.
        EXPECT_EQ(d.text(sched_ids::FirstNumberLabel + game - 11), "") << game;
        EXPECT_EQ(d.text(sched_ids::FirstAtLabel + game - 11), "") << game;
    }
    EXPECT_EQ(d.text(visitorBoxId(14)), "SF"); // hidden, not emptied
    click(d, radioOfGames(15));
    EXPECT_TRUE(d.isShown(visitorBoxId(14)));
    EXPECT_EQ(d.text(sched_ids::FirstNumberLabel + 3), "14");
    click(d, radioOfGames(11));
    click(d, sched_ids::Cancel);
    EXPECT_TRUE(d.finished());
    EXPECT_EQ(d.endId(), 2);
    EXPECT_EQ(pool.schedule.gamesPerWeek(3), 11);
}

TEST_F(ScheduleDialogTest, TypedTeamsAreCheckedOnOk) {
    ScheduleDialog& d = open(1);
    // Typing is turned into capitals. A single N is no full team name, so OK refuses it and puts
    // the focus back on that box.
    type(d, visitorBoxId(1), "n");
    EXPECT_EQ(d.text(visitorBoxId(1)), "N");
    type(d, homeBoxId(4), "dal");
    port.expectBeep().expectMessage("Invalid team name.", MessageIcon::Information);
    click(d, sched_ids::Ok);
    EXPECT_FALSE(d.finished());
    EXPECT_EQ(d.focusedId(), visitorBoxId(1));

    // Save Week stores the prefix as NE without the check.
    click(d, sched_ids::SaveWeek);
    // Slots count from 0: game 1 is slot 0 and game 4 is slot 3.
    EXPECT_EQ(pool.schedule.game(1, 0).visitor(), 18);
    EXPECT_EQ(pool.schedule.game(1, 3).home(), 8);
    EXPECT_TRUE(d.session().saved());

    // The letter is added to the N already there, and any typing makes the saved week count as
    // changed again.
    type(d, visitorBoxId(1), "e");
    EXPECT_EQ(d.text(visitorBoxId(1)), "NE");
    EXPECT_FALSE(d.session().saved());
    click(d, sched_ids::Ok);
    EXPECT_TRUE(d.finished());
    EXPECT_EQ(d.endId(), 1);
}

TEST_F(ScheduleDialogTest, EnterWalksToTheNextBoxUnlessOkHasTheFocus) {
    ScheduleDialog& d = open(1);
    d.focus(homeBoxId(3));
    d.sendCommand(sched_ids::Ok);
    EXPECT_FALSE(d.finished());
    EXPECT_EQ(d.focusedId(), visitorBoxId(4));
    // The session's current box must follow the focus, since that is the box a team button fills.
    EXPECT_EQ(d.session().currentField(), visitorBoxId(4));
    click(d, ButtonNE);
    EXPECT_EQ(d.text(visitorBoxId(4)), "NE");
}

TEST_F(ScheduleDialogTest, WeekArrowAsksAboutTypedTeamsAndCancelKeepsThem) {
    ScheduleDialog& d = open(1);
    type(d, visitorBoxId(1), "SF");
    // The week wraps round: one step down from week 1 shows week 17.
    d.sendCommand(WeekDownId);
    EXPECT_EQ(d.text(sched_ids::WeekNumber), "17");
    // Cancel undoes the step, so both the dialog and the pool's current week are back at 1 with
    // the typed SF kept.
    port.expectBeep().expectMessage("Week 1 changed.  Save changes?", MessageIcon::Question,
                                    MessageButtons::YesNoCancel, Answer::Cancel, Answer::Yes);
    d.sendNotify(WeekDownId, ui::Notify::Released);
    EXPECT_EQ(d.text(sched_ids::WeekNumber), "1");
    EXPECT_EQ(pool.CurrentWeek, 1);
    EXPECT_EQ(d.text(visitorBoxId(1)), "SF");
    EXPECT_EQ(d.focusedId(), visitorBoxId(1));

    d.sendCommand(WeekUpId);
    // No lets the week change but drops SF: slot 0 of week 1 still has no visitor.
    port.expectBeep().expectMessage("Week 1 changed.  Save changes?", MessageIcon::Question,
                                    MessageButtons::YesNoCancel, Answer::No, Answer::Yes);
    d.sendNotify(WeekUpId, ui::Notify::Released);
    EXPECT_EQ(d.text(sched_ids::WeekNumber), "2");
    EXPECT_EQ(d.text(visitorBoxId(1)), "");
    EXPECT_EQ(pool.schedule.game(1, 0).visitor(), 0);
}

TEST_F(ScheduleDialogTest, HeldArrowRepeatsAndAsksOnlyOnRelease) {
    ScheduleDialog& d = open(5);
    varno::testing::hold(d, WeekUpId, 500);
    // One step on the press and about one per 200 ms after it.
    EXPECT_GE(pool.CurrentWeek, 6);
    EXPECT_LE(pool.CurrentWeek, 11);
    EXPECT_EQ(d.session().week(), pool.CurrentWeek);
    EXPECT_EQ(d.text(sched_ids::WeekNumber), std::to_string(pool.CurrentWeek));
}

TEST_F(ScheduleDialogTest, HelpShowsTopicNinetyOrSaysItIsMissing) {
    ScheduleDialog& d = open(1);
    port.expectHelp(HelpFile::Main, 90);
    click(d, sched_ids::Help);
    // The added false makes the help call fail, and the dialog must then report it with a message.
    port.expectHelp(HelpFile::Main, 90, false).expectMessage("Help not found!", MessageIcon::None);
    click(d, sched_ids::Help);
    EXPECT_EQ(d.focusedId(), visitorBoxId(1));
}

} // namespace
} // namespace varno::entry
