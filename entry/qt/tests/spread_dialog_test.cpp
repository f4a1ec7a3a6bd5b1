// SPDX-License-Identifier: MIT
// The spread dialog driven by control id under the offscreen platform.
#include "entry/qt/spread_dialog.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "dialogs/dialog_ids.h"
#include "entry/qt/entry_dialogs.h"
#include "entry/qt/tests/entry_dialog_fixture.h"
#include "entry/tests/spread_fixture.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"
#include "ui/text_codec.h"

namespace varno::entry {
namespace {

using varno::testing::click;
using varno::testing::pressKey;
using varno::testing::retype;
using varno::testing::type;

using spread_fixture::rangeMessage;

// Checks how the spread dialog turns a stored number into a checked favourite and a points box,
// and back again. A single number carries both: up to 100 it is the visitor's margin, above 100
// the home team's margin plus 100, and 0 is pick 'em. Each test adjusts the pool's schedule where
// it needs to before opening week 8, because the dialog fills its controls from there. Saved
// results are read back from a file in a temporary directory.
class SpreadDialogTest : public EntryDialogTest<SpreadDialog> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = ui::fromQString(QDir(dir.path()).filePath("NFLSCHED.DTW"));
        pool.SchedulePath = path;
        pool.config.pointSpreadOn = true;
        // Fills the schedule in memory only; no file exists until a dialog saves one, which the
        // Cancel test relies on.
        spread_fixture::fillSpreadWeek(pool.schedule);
    }
    SpreadDialog& open(int week) { return EntryDialogTest::open(week); }
    PoolSchedule reread() {
        // Loading into a fresh schedule keeps values that are only in the pool from passing as
        // saved ones.
        PoolSchedule schedule;
        EXPECT_TRUE(LoadScheduleFile(schedule, path, port));
        return schedule;
    }
    QTemporaryDir dir;
    std::string path;
};

TEST_F(SpreadDialogTest, TheFirstGamesCheckedChoiceHasTheFocus) {
    struct Case {
        double spread;
        int focused;
    } cases[] = {{3.5, visitorRadioId(1)}, {103.5, homeRadioId(1)}, {0.0, pickEmRadioId(1)}};
    for (const Case& c : cases) {
        // The spread must be set before opening. 3.5 favours the visitor, 103.5 the home team by
        // the same 3.5, and 0.0 neither.
        pool.schedule.game(8, 0).setSpread(c.spread);
        SpreadDialog& d = open(8);
        EXPECT_EQ(d.focusedId(), c.focused) << c.spread;
        EXPECT_TRUE(d.isChecked(c.focused)) << c.spread;
    }
}

TEST_F(SpreadDialogTest, OpensWithTheStoredFavouritesAndTheWeeksRows) {
    SpreadDialog& d = open(8);
    EXPECT_EQ(d.caption(), "VARNO: ENTER POINT SPREADS");
    EXPECT_EQ(d.text(spread_ids::WeekNumber), "8");
    EXPECT_EQ(d.text(visitorRadioId(1)), "ATL");
    EXPECT_EQ(d.text(homeRadioId(1)), "MIA");
    EXPECT_TRUE(d.isChecked(visitorRadioId(1)));
    EXPECT_EQ(d.text(pointsBoxId(1)), "3.5");
    EXPECT_TRUE(d.isChecked(homeRadioId(2)));
    EXPECT_EQ(d.text(pointsBoxId(2)), "3.5");
    EXPECT_TRUE(d.isChecked(pickEmRadioId(3)));
    EXPECT_EQ(d.text(pointsBoxId(3)), "0.0");
    EXPECT_TRUE(d.isShown(pointsBoxId(13)));
    for (int game : {14, 15}) {
        EXPECT_FALSE(d.isShown(pointsBoxId(game)));
        EXPECT_FALSE(d.isShown(visitorRadioId(game)));
        // The number labels with ids in this run start at game 11, so game 14 has the first id
        // plus 3.
        EXPECT_FALSE(d.isShown(spread_ids::FirstNumberLabel + game - 11));
    }
}

TEST_F(SpreadDialogTest, PointsBoxRefusesKeystrokesThatCannotMakeASpread) {
    SpreadDialog& d = open(8);
    // Each refused key is dropped and the rest of the text stays: the third digit of 100, a
    // decimal other than 5 in 7.3, the letter in x7, and the second decimal of 7.55. The largest
    // spread that can be typed is therefore 99.5.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"100", "10"}, {"7.3", "7."}, {"99.5", "99.5"}, {"x7", "7"}, {"7.55", "7.5"}};
    for (const auto& c : cases) {
        retype(d, pointsBoxId(4), c.typed);
        EXPECT_EQ(d.text(pointsBoxId(4)), c.shown) << c.typed;
    }
}

TEST_F(SpreadDialogTest, OkStoresTheWeeksSpreadsAndSavesTheFile) {
    SpreadDialog& d = open(8);
    click(d, homeRadioId(1));    // 3.5 for the home team
    click(d, visitorRadioId(2)); // 3.5 for the visitor
    click(d, homeRadioId(3));
    // Adding 100 for the home team would give 100.0 here, which reads back as a visitor favoured
    // by a hundred, so zero points must be stored as plain 0.0.
    retype(d, pointsBoxId(3), "0.0"); // a home favourite by nothing is pick 'em
    retype(d, pointsBoxId(4), "7");   // pick 'em stays pick 'em whatever the points
    click(d, homeRadioId(5));
    retype(d, pointsBoxId(5), "99.5");
    click(d, visitorRadioId(6));
    retype(d, pointsBoxId(6), ""); // empty reads as nothing
    // Set by hand so that finding it cleared after OK shows that the save took place.
    pool.schedule.ScheduleDirty = true;
    click(d, dialog_ids::Ok);
    ASSERT_TRUE(d.finished());
    EXPECT_EQ(d.endId(), 1);
    EXPECT_FALSE(pool.schedule.ScheduleDirty);

    const PoolSchedule saved = reread();
    // Slot 0 is 100 + 3.5 and slot 4 is 100 + 99.5. The three zeros after the visitor's 3.5 and at
    // the end come from zero points, pick 'em and an empty box.
    const double expected[] = {103.5, 3.5, 0.0, 0.0, 199.5, 0.0};
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(saved.game(8, slot).spread(), expected[slot]) << slot;
    // Slots 13 and 14 are games 14 and 15, whose rows are hidden in this week of 13 games. Storing
    // the shown rows must leave their spreads alone.
    EXPECT_EQ(saved.game(8, 13).spread(), 2.5);
    EXPECT_EQ(saved.game(8, 14).spread(), 104.0);
    EXPECT_EQ(saved.game(8, 1).visitor(), 2);

    SpreadDialog& again = open(8);
    // The stored 199.5 must split again into the home choice and 99.5 points.
    EXPECT_TRUE(again.isChecked(homeRadioId(5)));
    EXPECT_EQ(again.text(pointsBoxId(5)), "99.5");
    EXPECT_TRUE(again.isChecked(pickEmRadioId(3)));
}

TEST_F(SpreadDialogTest, AHundredPointsCannotLeaveTheBox) {
    // Put straight into the schedule, since the box refuses a third typed digit. Exactly 100 still
    // counts as the visitor's margin.
    pool.schedule.game(8, 6).setSpread(100.0);
    SpreadDialog& d = open(8);
    EXPECT_TRUE(d.isChecked(visitorRadioId(7)));
    EXPECT_EQ(d.text(pointsBoxId(7)), "100.0");

    // Tab in the box.
    d.focus(pointsBoxId(7));
    // The message has to be scripted before the key press, because the dialog shows it while
    // handling that key.
    port.expectMessage(rangeMessage());
    pressKey(d.control(pointsBoxId(7)), Qt::Key_Tab);
    EXPECT_EQ(d.focusedId(), pointsBoxId(7));

    // Leaving it for another control.
    port.expectMessage(rangeMessage());
    d.focus(pointsBoxId(8));
    // Lets pending events run, so that a deferred focus change has taken effect before the focus
    // is checked.
    varno::testing::processEventsFor(20);
    EXPECT_EQ(d.focusedId(), pointsBoxId(7));

    // OK: the spreads are stored and saved first, then the box keeps the dialog open.
    port.expectMessage(rangeMessage());
    click(d, dialog_ids::Ok);
    EXPECT_FALSE(d.finished());
    EXPECT_EQ(d.focusedId(), pointsBoxId(7));
    EXPECT_EQ(reread().game(8, 6).spread(), 100.0);

    retype(d, pointsBoxId(7), "10");
    click(d, dialog_ids::Ok);
    EXPECT_TRUE(d.finished());
    // The visitor is still the favourite, so the 10 is stored without the added 100.
    EXPECT_EQ(pool.schedule.game(8, 6).spread(), 10.0);
}

TEST_F(SpreadDialogTest, CancelStoresNothingAndTheFeatureOffOpensNothing) {
    SpreadDialog& d = open(8);
    click(d, homeRadioId(1));
    click(d, dialog_ids::Cancel);
    EXPECT_TRUE(d.finished());
    // Storing the click on the home team would have made this 103.5.
    EXPECT_EQ(pool.schedule.game(8, 0).spread(), 3.5);
    EXPECT_FALSE(QFile::exists(ui::toQString(path)));

    pool.config.pointSpreadOn = false;
    // The result is 2, unlike the 1 with which OK ends the dialog.
    EXPECT_EQ(runSpreadDialog(nullptr, pool, port, 8), 2);
}

} // namespace
} // namespace varno::entry
