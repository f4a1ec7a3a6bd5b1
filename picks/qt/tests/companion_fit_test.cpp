// SPDX-License-Identifier: MIT
// The picks program's windows over a season handed out fit a small screen whole, frame
// and title bar included, in either league: 1024 x 768 at scale 1.5 (683 x 512 logical
// pixels) and 800 x 600 at 1.0. CTest runs this program once on each of those screens
// (picks/qt/CMakeLists.txt); on a screen larger than both it has nothing to prove and
// skips. The tallest dialogs are those of a week of the league's most games.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>

#include "core/tests/scratch_dir.h"
#include "picks/qt/about_dialog.h"
#include "picks/qt/companion_window.h"
#include "picks/qt/pick_dialog.h"
#include "picks/qt/review_dialog.h"
#include "picks/tests/season_handed_out.h"
#include "testing/qt/dialog_driver.h"
#include "testing/qt/window_fit.h"
#include "testing/scripted_port.h"
#include "ui/program_look.h"

namespace varno::picks {
namespace {

using varno::testing::expectFits;

class CompanionFit : public ::testing::TestWithParam<const League*> {
protected:
    static void SetUpTestSuite() { ui::applyProgramLook(); }
    void SetUp() override {
        if (const QString tooLarge = varno::testing::screenTooLargeForFit(); !tooLarge.isEmpty())
            GTEST_SKIP() << tooLarge.toStdString();
    }

    varno::testing::ScratchDir folder{"companion-fit"};
    testing::ScriptedPort port;
};

TEST_P(CompanionFit, TheWindowAndItsDialogsFit) {
    const League& league = *GetParam();
    const CompanionSchedule schedule =
        CompanionSchedule::fromSchedule(varno::testing::poolSeasonOf(league));
    CompanionWindow companion(schedule, port, folder.path().string());
    expectFits(companion, "VARNO PICKS");
    const CompanionWeek week = weekOf(schedule, 1);
    ASSERT_EQ(week.games, league.slotsPerWeek); // the tallest week
    std::optional<PicksFileRecord> picks;
    PickDialog pickDialog(&companion, port, week, picks);
    expectFits(pickDialog, "PICKDLG");
    PicksFileRecord record(league);
    record.poolName = "WWWWW";
    ReviewDialog review(&companion, reviewTexts(record, week), week.games);
    expectFits(review, "REVDLG");
    AboutDialog about(&companion);
    expectFits(about, "VARNO PICKS About");
}

INSTANTIATE_TEST_SUITE_P(Leagues, CompanionFit, ::testing::Values(&leagueNfl(), &league1995()),
                         [](const ::testing::TestParamInfo<const League*>& param) {
                             return param.param == &leagueNfl() ? "Nfl" : "League1995";
                         });

} // namespace
} // namespace varno::picks
