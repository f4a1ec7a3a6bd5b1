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
#include "testing/scripted_port.h"
#include "ui/program_look.h"

namespace varno::picks {
namespace {

// The offscreen platform draws a frame of 2 pixels but no title bar; a desktop's title
// bar takes about this many (logical) pixels more above the window.
constexpr int TitleBarAllowance = 30;

class CompanionFit : public ::testing::TestWithParam<const League*> {
protected:
    static void SetUpTestSuite() { ui::applyProgramLook(); }
    void SetUp() override {
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        if (screen.width() > 800 || screen.height() > 600)
            GTEST_SKIP() << "screen of " << screen.width() << " x " << screen.height()
                         << ": the fit is proven on the small screens only";
    }

    // Shows it as the program would and checks that its frame, with a title bar above,
    // lies on the screen's free area.
    static void expectFits(QWidget& widget, const char* what) {
        SCOPED_TRACE(what);
        if (auto* dialog = dynamic_cast<ui::Dialog*>(&widget))
            dialog->start();
        else
            widget.show();
        varno::testing::processEventsFor(10);
        const QRect area = widget.screen()->availableGeometry();
        const QRect frame = widget.frameGeometry();
        const std::string sizes =
            "frame " + std::to_string(frame.width()) + " x " + std::to_string(frame.height()) +
            " on " + std::to_string(area.width()) + " x " + std::to_string(area.height());
        EXPECT_LE(frame.width(), area.width()) << sizes;
        EXPECT_LE(frame.height() + TitleBarAllowance, area.height()) << sizes;
        EXPECT_TRUE(area.contains(frame)) << "frame at " << frame.x() << ", " << frame.y();
        widget.close();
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
