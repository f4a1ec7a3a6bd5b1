// SPDX-License-Identifier: MIT
// An NFL pool's standings and utility windows fit a small screen whole, frame and title
// bar included, with nothing cut off or scrolled sideways: 1024 x 768 at scale 1.5
// (683 x 512 logical pixels) and 800 x 600 at 1.0. CTest runs this program once on each
// of those screens (nfl/qt/CMakeLists.txt); on a larger screen it skips.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/open_data_games.h"
#include "core/pool.h"
#include "core/tests/season_2025.h"
#include "dialogs/command_ids.h"
#include "nfl/qt/common_opponents_window.h"
#include "nfl/qt/monday_window.h"
#include "nfl/qt/nfl_standings_window.h"
#include "nfl/qt/who_can_win_window.h"
#include "standings/qt/season_chart_window.h"
#include "standings/qt/standings_window.h"
#include "testing/qt/dialog_driver.h"
#include "testing/qt/window_fit.h"
#include "testing/scripted_port.h"
#include "ui/feature_windows.h"
#include "ui/message_box.h"
#include "ui/print_service.h"
#include "ui/program_look.h"
#include "ui/screen_metrics.h"
#include "ui/text_codec.h"

namespace varno::nfl {
namespace {

using varno::testing::ScriptedPort;
using varno::testing::season2025;

constexpr TeamId Dal = 9, Phi = 26, Ten = 32, Was = 33;

class NflPoolFit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::applyProgramLook(); }

    void SetUp() override {
        if (const QString tooLarge = varno::testing::screenTooLargeForFit(); !tooLarge.isEmpty())
            GTEST_SKIP() << tooLarge.toStdString();
        pool.schedule = season2025();
        // Week 12 played out but for its last game; week 13 with one game besides it open.
        for (int week = 12; week <= 13; ++week) {
            GameRecord& last = *pool.schedule.lastGame(week);
            last.setWinner(NoTeam);
            last.setWinPoints(-1);
            last.setLosePoints(-1);
        }
        pool.schedule.game(13, 0).setWinner(NoTeam);
        pool.players = std::make_unique<PlayerList>();
        pool.players->insert(std::make_unique<PlayerRecord>(ConsensusPoolName, true, leagueNfl()));
        // 150 players: every week's picks given, a mix of visitors and home teams.
        for (int i = 0; i < 150; ++i) {
            auto player = std::make_unique<PlayerRecord>("PLAYER" + std::to_string(100 + i), true,
                                                         leagueNfl());
            for (int week = 1; week <= 18; ++week) {
                for (int slot = 0; slot < pool.schedule.gamesPerWeek(week); ++slot) {
                    const GameRecord& game = pool.schedule.game(week, slot);
                    player->week(week).picks[std::size_t(slot)] =
                        (i + week + slot) % 3 == 0 ? game.home() : game.visitor();
                }
                player->week(week).tiebreaker = std::int16_t(30 + i % 30);
            }
            pool.players->insert(std::move(player));
        }
        // The program's main window at its largest: what the windows open over.
        main = std::make_unique<QMainWindow>();
        main->menuBar()->addMenu(QStringLiteral("&File"));
        main->setCentralWidget(new QWidget);
        main->showMaximized();
        varno::testing::processEventsFor(10);
    }

    // A maximised window: its frame, title bar and all, is the free area.
    static void expectCovers(QWidget& widget, const char* what) {
        SCOPED_TRACE(what);
        varno::testing::processEventsFor(10);
        const QRect area = widget.screen()->availableGeometry();
        EXPECT_TRUE(area.contains(widget.frameGeometry()));
        EXPECT_TRUE(widget.isMaximized());
    }
    static void expectNoSidewaysScroll(QListWidget* list, const char* what) {
        ASSERT_NE(list, nullptr) << what;
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << what;
    }

    Pool pool;
    ScriptedPort port;
    std::unique_ptr<QMainWindow> main;
};

// Over the whole screen, each of the eight panes shows its heading and its four teams
// whole.
TEST_F(NflPoolFit, NflStandingsWindow) {
    QPointer<DivStandWindow> window =
        openNflStandingsWindow(main.get(), pool.schedule, port, "VARNO/Win NFL Standings");
    varno::testing::processEventsFor(10);
    // It covers the free area from its corner: no title bar can stand above it.
    const QRect area = window->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window->frameGeometry()));
    EXPECT_EQ(window->frameGeometry().topLeft(), area.topLeft());
    ASSERT_EQ(window->paneCount(), 8);
    const QFontMetrics metrics(ui::fixedFont());
    for (int d = 0; d < 8; ++d) {
        DivisionWindow* pane = window->pane(d);
        SCOPED_TRACE(pane->division().title);
        const std::vector<PlacedPiece> placed = pane->placedText();
        ASSERT_EQ(placed.size(), 5u * 8u); // the heading and four teams, eight columns each
        for (const PlacedPiece& piece : placed) {
            EXPECT_LE(pane->captionHeight() + piece.y + pane->lineHeight(), pane->height())
                << piece.text << " in a pane " << pane->height() << " high";
            EXPECT_LE(piece.x + metrics.horizontalAdvance(ui::toQString(piece.text)), pane->width())
                << piece.text << " in a pane " << pane->width() << " wide";
        }
    }
    window->close();
}

TEST_F(NflPoolFit, CommonOpponentsWindow) {
    QPointer<CommonOpponentsWindow> window =
        openCommonOpponentsWindow(main.get(), pool.schedule, port, Dal, Phi, "Common Opponents");
    ASSERT_TRUE(window);
    ASSERT_GT(window->list()->count(), 10);
    varno::testing::expectFrameFits(*window, "Common Opponents");
    expectNoSidewaysScroll(window->list(), "Common Opponents");
    window->close();
    QPointer<CommonOpponentsWindow> division =
        openCommonOpponentsWindow(main.get(), pool.schedule, port, Ten, Was, "Common Opponents");
    ASSERT_TRUE(division);
    varno::testing::expectFrameFits(*division, "Common Opponents TEN WAS");
    division->close();
}

// Who can still win and the Monday possibilities open maximised over the free area.
TEST_F(NflPoolFit, WhoCanWinAndMondayWindows) {
    QPointer<WhoCanWinWindow> who =
        openWhoCanWinWindow(main.get(), pool, port, 13, "Who Can Still Win - Week 13");
    ASSERT_TRUE(who);
    expectCovers(*who, "Who Can Still Win");
    expectNoSidewaysScroll(who->list(), "Who Can Still Win");
    who->close();
    for (int week : {12, 13}) {
        QPointer<MondayWindow> monday =
            openMondayWindow(main.get(), pool, port, week, "Possible Winners");
        ASSERT_TRUE(monday) << week;
        expectCovers(*monday, "Possible Winners");
        monday->close();
    }
}

// Over the main window's client area, 150 players and the season's last week; their
// Info boxes.
TEST_F(NflPoolFit, StandingsWindowsAndInfoBoxes) {
    for (const FeatureRequest& request :
         {FeatureRequest{cmd::WeeklyStandings, 12, "PARTIAL WEEKLY STANDINGS - WEEK 12"},
          FeatureRequest{cmd::WeeklyStandings, 14, "PARTIAL WEEKLY STANDINGS - WEEK 14"},
          FeatureRequest{cmd::SeasonStandings, 13, "SEASON STANDINGS THRU WEEK 13"},
          FeatureRequest{cmd::FinalStandings, 0, "VARNO FINAL SEASON STANDINGS"}}) {
        standings::StandingsView view = standings::StandingsView::open(pool, request, port);
        for (const Message& box : {view.consensusBox(), view.winnerBox(), view.tiebreakerBox()}) {
            if (box.text.empty())
                continue;
            const auto shown = ui::buildMessageBox(box, main.get());
            shown->show();
            varno::testing::expectFrameFits(*shown, box.text.c_str());
            shown->close();
        }
        standings::StandingsWindow window(main.get(), std::move(view), port);
        window.show();
        varno::testing::processEventsFor(10);
        EXPECT_LE(window.linesWidth(), window.client()->width()) << request.title;
        expectNoSidewaysScroll(window.list(), request.title.c_str());
        varno::testing::expectFrameFits(window, request.title.c_str());
    }
}

TEST_F(NflPoolFit, SeasonChartWindow) {
    ui::PrintService printing(main.get(), port);
    const ui::FeatureWindowContext context{main.get(), pool, port, printing, {}, {}};
    QPointer<standings::SeasonChartWindow> chart = standings::openSeasonChartWindow(
        context, FeatureRequest{cmd::SeasonChart, 0, "Season Chart"});
    ASSERT_TRUE(chart);
    varno::testing::expectFrameFits(*chart, "Season Chart");
    chart->close();
}

} // namespace
} // namespace varno::nfl
