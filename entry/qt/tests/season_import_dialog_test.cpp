// SPDX-License-Identifier: MIT
// File > Import Season... as the main window runs it: the file dialog, then IMPORT_DLG
// driven by control id under the offscreen platform.
#include "entry/qt/season_import_dialog.h"

#include <QListWidget>
#include <fstream>
#include <gtest/gtest.h>

#include "core/season_csv.h"
#include "core/tests/scratch_dir.h"
#include "core/tests/season_results.h"
#include "entry/qt/results_dialog.h"
#include "entry/qt/spread_dialog.h"
#include "entry/qt/tests/entry_dialog_fixture.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"

namespace varno::entry {
namespace {

using varno::testing::click;

// Runs the season import from the choice of a CSV file to the end of its preview dialog, and
// checks what it does to the schedule. The fixture writes the CSV into a scratch directory,
// scripts the file dialog's answer and hands the open preview to a callback that has to end it.
// Schedules are compared by the bytes they are written as, so a difference anywhere in the written
// data is noticed, not only in fields a test names. An accepted file, a cancelled import and a
// refused file are each covered.
std::vector<std::uint8_t> bytesOf(const PoolSchedule& schedule) {
    MemoryDevice device;
    EXPECT_TRUE(writeSchedule(schedule, device));
    return device.bytes();
}

class SeasonImportDialogTest : public ::testing::Test {
protected:
    SeasonImportDialogTest() : dir("season-import-dialog") {
        pool.schedule = varno::testing::season1995("schedule.csv");
        pool.config.pointSpreadOn = true;
        // The schedule's path lies in the scratch directory too, so the pool does not point at a
        // file outside the test.
        pool.SchedulePath = (dir.path() / "NFLSCHED.DTW").string();
    }
    std::string write(const std::string& text) {
        const std::string path = (dir.path() / "SEASON.CSV").string();
        // Binary mode keeps each newline as it is on every platform. The unnamed stream is closed
        // at the end of the statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Runs the command's dialog on `path`; `drive` sees the dialog and ends it.
    int run(const std::string& path, std::function<void(SeasonImportDialog&)> drive) {
        port.expectFile("Import Season", path);
        varno::testing::whenModal([drive](QWidget* modal) {
            auto* dialog = dynamic_cast<SeasonImportDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            drive(*dialog);
        });
        return runSeasonImport(nullptr, pool, port);
    }
    static std::vector<std::string> items(const SeasonImportDialog& d) {
        std::vector<std::string> texts;
        for (int i = 0; i < d.itemCount(import_ids::Lines); ++i)
            texts.push_back(d.itemText(import_ids::Lines, i));
        return texts;
    }

    // Declared first, so the directory is made before the pool and the port and outlives them
    // both.
    varno::testing::ScratchDir dir;
    Pool pool;
    varno::testing::ScriptedPort port;
};

// A whole season's results and spreads come in on OK, and the results and spread dialogs
// show them.
TEST_F(SeasonImportDialogTest, OkBringsTheSeasonIntoTheDialogs) {
    const PoolSchedule season = varno::testing::season1995WithResults();
    const std::string path = write(seasonCsvText(season));
    const int ended = run(path, [&](SeasonImportDialog& d) {
        EXPECT_EQ(d.caption(), ImportCaption);
        EXPECT_EQ(d.text(import_ids::Heading), ImportPreviewHeading);
        EXPECT_EQ(d.text(import_ids::FileName), "File: " + path);
        // Each week's line, then every result and spread it enters.
        ASSERT_GT(d.itemCount(import_ids::Lines), 18);
        EXPECT_EQ(d.itemText(import_ids::Lines, 0),
                  "240 games of weeks 1-17, with their results and point spreads.");
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // beginning of the line.
        EXPECT_EQ(d.itemText(import_ids::Lines, 1).rfind("Week 1: ", 0), 0u);
        EXPECT_EQ(d.itemText(import_ids::Lines, 2).rfind("      week 1, ", 0), 0u);
        EXPECT_TRUE(d.isShown(import_ids::Cancel));
        // Scrolled to its end, the list shows its last line whole.
        auto* list = d.controlAs<QListWidget>(import_ids::Lines);
        list->scrollToBottom();
        // The list gets a moment to carry out the scroll before its last row is measured.
        varno::testing::processEventsFor(10);
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        // The row's rectangle is in viewport coordinates, so a bottom within the height and a top
        // of at least 0 mean the row is not cut off.
        EXPECT_LE(last.bottom(), list->viewport()->height());
        EXPECT_GE(last.top(), 0);
        // The preview alone must not touch the schedule; only OK brings the season in.
        EXPECT_FALSE(pool.schedule.ScheduleDirty);
        click(d, import_ids::Ok);
    });
    EXPECT_EQ(ended, import_ids::Ok);
    EXPECT_TRUE(pool.schedule.ScheduleDirty);
    // The season went out as CSV text and came back, and the two schedules must still be written
    // as the same bytes.
    EXPECT_EQ(bytesOf(pool.schedule), bytesOf(season));

    // Week 5's first decided game with a score, and its spread, as the dialogs show them.
    int slot = 0;
    // Negative points mean that no score is entered. The search has no upper limit, so it relies
    // on week 5 of the test season having a decided game with a score.
    while (season.game(5, slot).winnerValue() == NoTeam || season.game(5, slot).winPoints() < 0)
        ++slot;
    const GameRecord& game = season.game(5, slot);
    {
        ResultsDialog d(nullptr, pool, port, 5);
        showActive(d);
        // The dialogs number games from 1, so slot 0 is found under game 1.
        EXPECT_EQ(d.text(winnerBoxId(slot + 1)), teamText(game.winnerValue()));
        EXPECT_EQ(d.text(winPointsId(slot + 1)), std::to_string(game.winPoints()));
        EXPECT_EQ(d.text(losePointsId(slot + 1)), std::to_string(game.losePoints()));
    }
    {
        SpreadDialog d(nullptr, pool, port, 5);
        showActive(d);
        // The stored spread is one value, while the dialog shows a favourite and points; the
        // conversion gives the pair to compare with.
        const SpreadRow row = spreadRowFromStored(game.spread());
        EXPECT_TRUE(d.isChecked(favouriteRadioId(slot + 1, row.favourite)));
        EXPECT_EQ(d.text(pointsBoxId(slot + 1)), row.points);
    }
}

TEST_F(SeasonImportDialogTest, CancelAndHelpLeaveTheSchedule) {
    const std::vector<std::uint8_t> before = bytesOf(pool.schedule);
    const std::string path = write(seasonCsvText(varno::testing::season1995WithResults()));
    EXPECT_EQ(run(path,
                  [&](SeasonImportDialog& d) {
                      // Help is asked for first to show that it leaves the dialog open, so that
                      // Cancel can still end it.
                      port.expectHelp(HelpFile::Main, ImportHelpTopic);
                      click(d, import_ids::Help);
                      EXPECT_FALSE(d.finished());
                      click(d, import_ids::Cancel);
                  }),
              import_ids::Cancel);
    EXPECT_EQ(bytesOf(pool.schedule), before);
    EXPECT_FALSE(pool.schedule.ScheduleDirty);

    // With no file chosen the import ends as Cancel before any preview, so no modal driver is set
    // up here.
    port.expectFile("Import Season", std::nullopt);
    EXPECT_EQ(runSeasonImport(nullptr, pool, port), import_ids::Cancel);
}

// A refused file lists every line it refuses and offers OK alone, which changes nothing.
TEST_F(SeasonImportDialogTest, ARefusedFileShowsItsLinesWithOkAlone) {
    const std::vector<std::uint8_t> before = bytesOf(pool.schedule);
    const std::string path =
        write(std::string(SeasonCsvHeader) + "\n1,0,CAR,XYZ,,,,,\n1,1,MIN,CHI,,21,14,,\n");
    run(path, [&](SeasonImportDialog& d) {
        EXPECT_EQ(d.text(import_ids::Heading), ImportRefusedHeading);
        const std::vector<std::string> expected = {"line 2: unknown team XYZ",
                                                   "line 3: scores without a winner"};
        EXPECT_EQ(items(d), expected);
        EXPECT_TRUE(d.isShown(import_ids::Ok));
        EXPECT_FALSE(d.isShown(import_ids::Cancel));
        EXPECT_FALSE(d.isShown(import_ids::Help));
        // OK is the only way offered to close a refusal, and here it must leave the schedule byte
        // for byte as it was.
        click(d, import_ids::Ok);
    });
    EXPECT_EQ(bytesOf(pool.schedule), before);
    EXPECT_FALSE(pool.schedule.ScheduleDirty);
}

} // namespace
} // namespace varno::entry
