// SPDX-License-Identifier: MIT
// The picks dialog and the review dialog driven by control id under the offscreen
// platform, over the real 1995 table.
#include "picks/qt/pick_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "picks/companion_texts.h"
#include "picks/qt/review_dialog.h"
#include "picks/tests/season_1995.h"
#include "picks/tests/season_handed_out.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"
#include "ui/text_codec.h"

namespace varno::picks {
namespace {

using namespace pick_dlg;
using varno::testing::click;
using varno::testing::type;

// Runs the picks dialog without a modal loop: a test starts it, drives its controls by id and
// reads the outcome from the dialog and from the fixture's picks. The port answers the questions
// that OK's checks ask. The picks are both input and output: the dialog opens on what they hold,
// OK replaces them once the checks pass, and Cancel leaves them alone. The review dialog's tests
// further down need no port and work from texts made by reviewTexts.
class PickDialogTest : public ::testing::Test {
protected:
    // Builds a new dialog over a week of the 1995 season and starts it. The reference is good
    // until dialog_ is given another dialog.
    PickDialog& open(int week) {
        // Set before the dialog is built from it. pickAllHomes and the tests read the same week
        // afterwards.
        week_ = weekOf(schedule, week);
        dialog_ = std::make_unique<PickDialog>(nullptr, port, week_, picks);
        dialog_->start();
        return *dialog_;
    }
    // The exceptions are game numbers as the player sees them, from 1, while slots count from 0:
    // {3} leaves slot 2 open.
    void pickAllHomes(PickDialog& d, std::initializer_list<int> exceptGames = {}) {
        for (int slot = 0; slot < week_.games; ++slot)
            if (std::find(exceptGames.begin(), exceptGames.end(), slot + 1) == exceptGames.end())
                click(d, homeButton(slot));
    }

    const CompanionSchedule schedule = varno::testing::companion1995();
    testing::ScriptedPort port;
    // Empty means no picks. A test that wants the dialog to open on some fills this before calling
    // open.
    std::optional<PicksFileRecord> picks;
    CompanionWeek week_;
    // Declared last so that the dialog is destroyed before the port, the picks and the week it was
    // built from.
    std::unique_ptr<PickDialog> dialog_;
};

TEST_F(PickDialogTest, AShortWeekHidesAndDisablesItsEmptySlots) {
    PickDialog& d = open(4);
    EXPECT_EQ(d.caption(), "VARNO PICKS");
    EXPECT_EQ(d.text(Week), "4");
    EXPECT_EQ(d.text(PoolName), "");
    EXPECT_EQ(d.text(Tiebreaker), "");
    EXPECT_EQ(d.focusedId(), PoolName);
    // The 1995 dialog has 15 rows whatever the week, and week 4 fills the first 12. The last three
    // rows exist but are hidden.
    for (int slot = 0; slot < 15; ++slot) {
        SCOPED_TRACE(slot);
        const bool played = slot < 12;
        for (int id : {visitorButton(slot), homeButton(slot)}) {
            EXPECT_EQ(d.isShown(id), played);
            EXPECT_EQ(d.isEnabled(id), played);
            EXPECT_FALSE(d.isChecked(id));
        }
        EXPECT_EQ(d.isShown(PickDialog::gameLabel(slot)), played);
        if (played) {
            EXPECT_EQ(d.text(visitorButton(slot)), week_.visitorTexts[std::size_t(slot)]);
            EXPECT_EQ(d.text(homeButton(slot)), week_.homeTexts[std::size_t(slot)]);
        }
    }
    // A game's two buttons exclude each other and no other game's.
    click(d, visitorButton(0));
    // Game 2 is picked between the two clicks on game 1, so the last click would show it if
    // changing one game cleared another.
    click(d, homeButton(1));
    click(d, homeButton(0));
    EXPECT_FALSE(d.isChecked(visitorButton(0)));
    EXPECT_TRUE(d.isChecked(homeButton(0)));
    EXPECT_TRUE(d.isChecked(homeButton(1)));
}

TEST_F(PickDialogTest, TheNameBoxTakesFiveCapitalsOfTheFilesCodePage) {
    PickDialog& d = open(1);
    type(d, PoolName, "bob");
    EXPECT_EQ(d.text(PoolName), "BOB");
    d.setText(PoolName, "");
    // é and ÿ become É and Ÿ, ß has no capital of its own; the sixth character is refused.
    type(d, PoolName,
         "\xE9\xFF\xDF"
         "abc");
    // The three accented letters with A and B make five, so c finds no room. The literals are
    // split after DF because a hex escape takes in every hex digit that follows, and a and b are
    // hex digits.
    EXPECT_EQ(d.text(PoolName), "\xC9\x9F\xDF"
                                "AB");
    d.setText(PoolName, "");
    // A character the files cannot hold is refused whole.
    d.control(PoolName)->setFocus();
    // Typed as Unicode, since the single-byte strings used elsewhere have no way to write an
    // Omega. Only that character is dropped, and the letters around it stay.
    varno::testing::typeText(d.control(PoolName), QStringLiteral("a\u03A9b"));
    EXPECT_EQ(d.text(PoolName), "AB");
    // The tiebreaker box holds two characters, so the 3 is refused.
    type(d, Tiebreaker, "123");
    EXPECT_EQ(d.text(Tiebreaker), "12");
}

TEST_F(PickDialogTest, AnOpenGameAnsweredYesSendsTheFocusThere) {
    PickDialog& d = open(1);
    type(d, PoolName, "bob");
    type(d, Tiebreaker, "41");
    // With a name, a tiebreaker and all other games filled in, game 3 is the one thing left for OK
    // to ask about.
    pickAllHomes(d, {3});
    port.expectBeep().expectMessage(companionBox("No winner picked for game 3. Pick it?",
                                                 MessageIcon::Question,
                                                 MessageButtons::YesNoCancel),
                                    Answer::Yes);
    click(d, Ok);
    EXPECT_FALSE(d.finished());
    // Game 3 is slot 2, and the focus goes to the first button of its row.
    EXPECT_EQ(d.focusedId(), visitorButton(2));

    click(d, visitorButton(2));
    click(d, Ok);
    ASSERT_TRUE(d.finished());
    EXPECT_EQ(d.endId(), Ok);
    ASSERT_TRUE(picks);
    EXPECT_EQ(picks->poolName, "BOB");
    EXPECT_EQ(picks->tiebreaker, 41);
    // Slot 2 holds the visitor and the others the home team, which shows that each pick is stored
    // under its own game.
    EXPECT_EQ(picks->picks[2], week_.visitors[2]);
    EXPECT_EQ(picks->picks[9], week_.homes[9]);
}

TEST_F(PickDialogTest, CancelInAQuestionClosesTheDialogAsCancelled) {
    PickDialog& d = open(2);
    // Name, tiebreaker and games are all missing here, yet only the name is asked about: it is
    // checked first, and Cancel ends the checks there.
    port.expectBeep().expectMessage(
        companionBox(NoPoolNameText, MessageIcon::Information, MessageButtons::OkCancel),
        Answer::Cancel);
    click(d, Ok);
    ASSERT_TRUE(d.finished());
    EXPECT_EQ(d.endId(), Cancel);
    EXPECT_FALSE(picks);
}

TEST_F(PickDialogTest, OpensOnThePicksInMemory) {
    PicksFileRecord record;
    record.poolName = "JOE";
    record.week = 1;
    record.tiebreaker = 7;
    // Taken from the schedule directly because week_ is not filled until open is called.
    const CompanionWeek week1 = weekOf(schedule, 1);
    record.picks[0] = week1.visitors[0];
    record.picks[9] = week1.homes[9];
    picks = record;
    PickDialog& d = open(1);
    EXPECT_EQ(d.text(PoolName), "JOE");
    EXPECT_EQ(d.text(Tiebreaker), "7");
    EXPECT_TRUE(d.isChecked(visitorButton(0)));
    EXPECT_TRUE(d.isChecked(homeButton(9)));
    // Counts the checked buttons over all 30, so a game without a pick must leave both of its
    // buttons clear.
    int checked = 0;
    for (int slot = 0; slot < 15; ++slot)
        checked += d.isChecked(visitorButton(slot)) + d.isChecked(homeButton(slot));
    EXPECT_EQ(checked, 2);
    // Cancel leaves them as they were.
    click(d, Cancel);
    EXPECT_EQ(picks->poolName, "JOE");
    EXPECT_EQ(picks->picks[9], week1.homes[9]);
}

// A week of 16 games of a season handed out: the 16th game has its row, its buttons take
// the keyboard as every other game's (Tab into the group, Space, the arrows, Tab on to
// OK), and OK's checks reach it. The 1995 dialog has no 16th row.
TEST_F(PickDialogTest, TheSixteenthGameOfAnNflWeekTakesTheKeyboardAsTheOthers) {
    // Null means the row was never made. That differs from the empty slots of a short week, whose
    // controls exist and are hidden.
    EXPECT_EQ(open(1).control(visitorButton(15)), nullptr);

    const CompanionSchedule nfl = CompanionSchedule::fromSchedule(varno::testing::season2025());
    // The dialog is put together by hand because open takes its weeks from the 1995 season. It
    // replaces the one opened above.
    week_ = weekOf(nfl, 1);
    ASSERT_EQ(week_.games, 16);
    dialog_ = std::make_unique<PickDialog>(nullptr, port, week_, picks);
    dialog_->start();
    PickDialog& d = *dialog_;
    // Qt gives the keyboard focus within the active window, and the focusWidget calls below depend
    // on that.
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.text(PickDialog::gameLabel(15)), "16.");
    EXPECT_EQ(d.text(visitorButton(15)), week_.visitorTexts[15]);
    EXPECT_EQ(d.text(homeButton(15)), week_.homeTexts[15]);
    EXPECT_TRUE(d.isShown(homeButton(15)));
    type(d, PoolName, "ann");
    type(d, Tiebreaker, "44");
    pickAllHomes(d, {16});

    // OK with the 16th game open asks about it and sends the focus there.
    port.expectBeep().expectMessage(companionBox("No winner picked for game 16. Pick it?",
                                                 MessageIcon::Question,
                                                 MessageButtons::YesNoCancel),
                                    Answer::Yes);
    click(d, Ok);
    EXPECT_FALSE(d.finished());
    EXPECT_EQ(d.focusedId(), visitorButton(15));

    // From game 15's group Tab reaches game 16's; Space picks the visitor, an arrow moves
    // the pick to the home team, and Tab goes on to OK.
    d.focus(homeButton(14));
    varno::testing::pressKey(d.control(homeButton(14)), Qt::Key_Tab);
    // A game's two buttons are one Tab stop. Nothing is picked in game 16 yet, so Tab lands on its
    // first button.
    EXPECT_EQ(d.focusedId(), visitorButton(15));
    varno::testing::pressKey(d.control(visitorButton(15)), Qt::Key_Space);
    EXPECT_TRUE(d.isChecked(visitorButton(15)));
    varno::testing::pressKey(d.control(visitorButton(15)), Qt::Key_Right);
    EXPECT_TRUE(d.isChecked(homeButton(15)));
    EXPECT_FALSE(d.isChecked(visitorButton(15)));
    EXPECT_TRUE(d.isChecked(homeButton(14))); // another game's pick stays
    // Sent to whichever widget has the focus now, since the arrow key has moved on from the
    // visitor's button.
    varno::testing::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(d.focusedId(), Ok);
    varno::testing::pressKey(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(d.finished());
    EXPECT_EQ(d.endId(), Ok);
    ASSERT_TRUE(picks);
    // The picks were empty when the dialog opened, so the league in the record comes from the week
    // shown.
    EXPECT_EQ(picks->league, &leagueNfl());
    // The home team, because the arrow replaced the visitor that Space had picked.
    EXPECT_EQ(picks->picks[15], week_.homes[15]);
    EXPECT_EQ(picks->picks[0], week_.homes[0]);
    EXPECT_TRUE(port.done());
}

TEST(ReviewDialogTest, ShowsTheTextsAndEndsWithTheButtonPressed) {
    const CompanionSchedule schedule = varno::testing::companion1995();
    const CompanionWeek week = weekOf(schedule, 4);
    PicksFileRecord record;
    record.poolName = "BOB";
    record.tiebreaker = 41;
    // Only game 1 has a pick, so its home team alone appears in capitals.
    record.picks[0] = week.homes[0];
    const ReviewTexts texts = reviewTexts(record, week);
    // A press finishes the dialog, so each button gets a new one. The end id is the button's own
    // id, which tells the caller whether to print, revise or stop.
    for (const int button : {rev_dlg::Print, rev_dlg::Revise, rev_dlg::Ok}) {
        ReviewDialog d(nullptr, texts, week.games);
        d.start();
        EXPECT_EQ(d.caption(), "VARNO PICKS");
        EXPECT_EQ(d.text(rev_dlg::Headline), "BOB's picks (in CAPS) for Week 4:");
        EXPECT_EQ(d.text(rev_dlg::Tiebreaker), "Tiebreaker: 41");
        EXPECT_EQ(d.text(rev_dlg::visitorText(1)), texts.visitors[0]);
        EXPECT_EQ(d.text(rev_dlg::homeText(1)), texts.homes[0]);
        EXPECT_EQ(d.text(rev_dlg::homeText(1)), week.homeTexts[0]);
        // Week 4 ends at game 12, so row 13 is there with blank texts and a blank label.
        EXPECT_EQ(d.text(rev_dlg::visitorText(13)), "");
        EXPECT_EQ(d.text(ReviewDialog::gameLabel(13)), "");
        EXPECT_EQ(d.text(ReviewDialog::gameLabel(12)), "12.");
        click(d, button);
        ASSERT_TRUE(d.finished());
        EXPECT_EQ(d.endId(), button);
    }
    // The 1995 league has 15 rows, so a sixteenth is missing and not merely blank.
    EXPECT_EQ(ReviewDialog(nullptr, texts, week.games).control(rev_dlg::visitorText(16)), nullptr);
}

TEST(ReviewDialogTest, AnNflWeekShowsItsSixteenthGame) {
    const CompanionSchedule nfl = CompanionSchedule::fromSchedule(varno::testing::season2025());
    const CompanionWeek week = weekOf(nfl, 1);
    // The record needs the NFL league because reviewTexts turns pick numbers into team texts
    // through the record's own league.
    PicksFileRecord record(leagueNfl());
    record.poolName = "ANN";
    record.picks[15] = week.visitors[15];
    ReviewDialog d(nullptr, reviewTexts(record, week), week.games);
    d.start();
    EXPECT_EQ(d.text(ReviewDialog::gameLabel(16)), "16.");
    EXPECT_EQ(d.text(rev_dlg::visitorText(16)), week.visitorTexts[15]);
    // The visitor was picked, so the home team is shown in small letters.
    EXPECT_EQ(d.text(rev_dlg::homeText(16)), leagueNfl().lowerTeamText(week.homes[15]));
    click(d, rev_dlg::Ok);
    EXPECT_TRUE(d.finished());
}

} // namespace
} // namespace varno::picks
