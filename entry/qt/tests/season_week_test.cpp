// SPDX-License-Identifier: MIT
// One week of the real 1995 season entered through the three dialogs as an
// administrator would, ending up in the schedule file.
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "core/schedule_csv.h"
#include "dialogs/dialog_ids.h"
#include "entry/qt/results_dialog.h"
#include "entry/qt/schedule_dialog.h"
#include "entry/qt/spread_dialog.h"
#include "entry/qt/tests/entry_dialog_fixture.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"
#include "ui/text_codec.h"

namespace varno::entry {
namespace {

using varno::testing::click;
using varno::testing::retype;
using varno::testing::type;

// Replays one week of a real season through three dialogs that share one pool: first the matchups,
// then results, then spreads. Each dialog finishes inside its own block, and the next one starts
// from the schedule the previous one left in the pool. The saved file is finally loaded into a
// fresh schedule, so the checks see what was written to disk and not what the pool holds in
// memory.
PoolSchedule season1995() {
    const auto csvPath =
        std::filesystem::path(__FILE__).parent_path() / "../../../data/nfl1995/schedule.csv";
    std::ifstream in(csvPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    PoolSchedule season;
    CsvProblem problem;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
    // a schedule cannot do.
    EXPECT_TRUE(scheduleFromCsv(text.str(), season, problem)) << problem.text();
    return season;
}

TEST(EntrySeasonWeek, ScheduleResultsAndSpreadsReachTheFile) {
    constexpr int week = 4; // twelve games in 1995
    const PoolSchedule season = season1995();
    // The radio button and the loops below rely on this count, so a different one ends the test
    // here.
    ASSERT_EQ(season.gamesPerWeek(week), 12);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = ui::fromQString(QDir(dir.path()).filePath("NFLSCHED.DTW"));
    Pool pool;
    pool.SchedulePath = path;
    pool.config.pointSpreadOn = true;
    varno::testing::ScriptedPort port;

    {
        ScheduleDialog d(nullptr, pool, port, week);
        showActive(d);
        click(d, radioOfGames(12));
        for (int game = 1; game <= 12; ++game) {
            // Control ids count games from 1 and schedule slots from 0, so game 12 is slot 11.
            const GameRecord& real = season.game(week, game - 1);
            type(d, visitorBoxId(game), league1995().teamText(real.visitor()));
            type(d, homeBoxId(game), league1995().teamText(real.home()));
        }
        click(d, sched_ids::Ok);
        ASSERT_TRUE(d.finished());
    }
    {
        ResultsDialog d(nullptr, pool, port, week);
        showActive(d);
        auto* box = d.controlAs<QComboBox>(winnerBoxId(1));
        box->setCurrentIndex(1);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits
        // it itself. Index 1 is the home team in the list visitor, home, TIE.
        emit box->activated(1);
        type(d, winPointsId(1), "27");
        type(d, losePointsId(1), "24");
        // Enter Tie acts on the current game, which follows the focused winner box.
        d.focus(winnerBoxId(12));
        port.expectText(
            "Enter points at which " +
                std::string(league1995().teamText(season.game(week, 11).visitor())) + " and " +
                std::string(league1995().teamText(season.game(week, 11).home())) + " tied:",
            "13");
        click(d, score_ids::EnterTie);
        click(d, score_ids::Ok);
        ASSERT_TRUE(d.finished());
        // Puts the entries into the pool's schedule and marks it dirty; the OK of the spread
        // dialog below saves the file.
        d.session().saveResults();
    }
    {
        SpreadDialog d(nullptr, pool, port, week);
        showActive(d);
        click(d, homeRadioId(1));
        retype(d, pointsBoxId(1), "7.5");
        click(d, dialog_ids::Ok);
        ASSERT_TRUE(d.finished());
    }

    PoolSchedule saved;
    ASSERT_TRUE(LoadScheduleFile(saved, path, port));
    EXPECT_EQ(saved.gamesPerWeek(week), 12);
    for (int slot = 0; slot < 12; ++slot) {
        EXPECT_EQ(saved.game(week, slot).visitor(), season.game(week, slot).visitor()) << slot;
        EXPECT_EQ(saved.game(week, slot).home(), season.game(week, slot).home()) << slot;
    }
    const GameRecord& first = saved.game(week, 0);
    EXPECT_EQ(first.winnerValue(), first.home());
    EXPECT_EQ(first.winPoints(), 27);
    EXPECT_EQ(first.losePoints(), 24);
    // A home favourite is stored as 100 plus the points: 100 + 7.5 = 107.5.
    EXPECT_EQ(first.spread(), 107.5);
    // Games 2 to 11 have no result; the tie in game 12 is enough to complete the week.
    EXPECT_TRUE(saved.WeekComplete(week));
    // The tie gave both sides of the last game 13 points, and 13 + 13 = 26.
    EXPECT_EQ(saved.MondayTotal(week), 26);
    EXPECT_EQ(saved.game(week, 11).winnerValue(), TieTeam);
}

} // namespace
} // namespace varno::entry
