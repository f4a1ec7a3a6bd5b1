// SPDX-License-Identifier: MIT
// The entry dialogs of an NFL pool, at their widest (16 games) and tallest, fit a small
// screen whole, frame and title bar included: 1024 x 768 at scale 1.5 (683 x 512 logical
// pixels) and 800 x 600 at 1.0. CTest runs this program once on each of those screens
// (entry/qt/CMakeLists.txt); on a screen larger than both it has nothing to prove and
// skips.
#include <gtest/gtest.h>

#include <string>

#include "entry/qt/all_picks_window.h"
#include "entry/qt/picks_dialog.h"
#include "entry/qt/results_dialog.h"
#include "entry/qt/schedule_dialog.h"
#include "entry/qt/spread_dialog.h"
#include "entry/tests/league_pool.h"
#include "testing/qt/window_fit.h"
#include "testing/scripted_port.h"
#include "ui/program_look.h"

namespace varno::entry {
namespace {

using varno::testing::expectFits;

class NflFit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::applyProgramLook(); }

    void SetUp() override {
        if (const QString why = varno::testing::screenTooLargeForFit(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        league_pool::fillLeaguePool(pool, leagueNfl());
    }

    Pool pool;
    varno::testing::ScriptedPort port;
};

TEST_F(NflFit, WeekEntryDialogsOfSixteenGames) {
    ScheduleDialog schedule(nullptr, pool, port, 1);
    expectFits(schedule, "SCHED_DLG");
    ResultsDialog results(nullptr, pool, port, 1);
    expectFits(results, "SCORE_DLG");
    SpreadDialog spread(nullptr, pool, port, 1);
    expectFits(spread, "SPREAD_DLG");
    PicksDialog picks(nullptr, pool, port, 1);
    expectFits(picks, "PICKS_DLG");
}

TEST_F(NflFit, AllPicksWindowOfSixteenPicks) {
    // Forty lines of a full week, every pick and tiebreaker given: the widest and tallest.
    for (int i = 10; pool.players->count() < 40; ++i)
        pool.players->insert(
            std::make_unique<PlayerRecord>("P" + std::to_string(i), true, leagueNfl()));
    for (std::size_t p = 0; p < pool.players->count(); ++p) {
        WeekPicks& week = pool.players->player(p).week(1);
        for (int slot = 0; slot < leagueNfl().slotsPerWeek; ++slot)
            week.picks[std::size_t(slot)] = league_pool::homeOf(leagueNfl(), slot);
        week.tiebreaker = 99;
    }
    AllPicksWindow window(nullptr, pool, port, 1);
    ASSERT_EQ(window.picks().line(0).picks.size(), 16u);
    expectFits(window, "PicksWind");
}

} // namespace
} // namespace varno::entry
