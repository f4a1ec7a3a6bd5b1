// SPDX-License-Identifier: MIT
// Every window and dialog of VARNOW and VARTIP fits a small screen whole, frame and title bar
// included: 1024 x 768 at scale 1.5 (683 x 512 logical pixels) and 800 x 600 at 1.0.
// CTest runs this program once on each of those screens (shell/qt/CMakeLists.txt); on a
// screen larger than both it has nothing to prove and skips.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "core/players_load.h"
#include "core/week_prompt.h"
#include "entry/auto_read.h"
#include "entry/qt/all_picks_window.h"
#include "entry/qt/picks_dialog.h"
#include "entry/qt/results_dialog.h"
#include "entry/qt/schedule_dialog.h"
#include "entry/qt/season_import_dialog.h"
#include "entry/qt/spread_dialog.h"
#include "nfl/qt/common_opponents_window.h"
#include "nfl/qt/nfl_standings_window.h"
#include "nfl/qt/who_can_win_window.h"
#include "picks/qt/about_dialog.h"
#include "picks/qt/companion_window.h"
#include "picks/qt/pick_dialog.h"
#include "picks/qt/review_dialog.h"
#include "picks/tests/season_1995.h"
#include "print/qt/sheet_dialogs.h"
#include "roster/qt/roster_dialogs.h"
#include "roster/qt/roster_window.h"
#include "shell/main_program.h"
#include "shell/new_pool.h"
#include "shell/qt/about_dialog.h"
#include "shell/qt/color_dialog.h"
#include "shell/qt/main_window.h"
#include "shell/qt/spread_method_dialog.h"
#include "shell/tests/pool_folder.h"
#include "standings/qt/season_chart_window.h"
#include "standings/qt/standings_window.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"
#include "ui/choice_box.h"
#include "ui/message_box.h"
#include "ui/print_service.h"
#include "ui/program_look.h"
#include "ui/screen_metrics.h"
#include "ui/teams_dialog.h"
#include "ui/text_dialog.h"
#include "ui/week_dialog.h"

namespace varno::shell {
namespace {

using testing::PoolFolder;
using testing::ScriptedPort;

// The offscreen platform draws a frame of 2 pixels but no title bar; a desktop's title
// bar takes about this many (logical) pixels more above the window.
constexpr int TitleBarAllowance = 30;
// A player's identity at its longest, in capitals.
const std::string LongestName =
    "MARGARET ELIZABETH WORTHINGTON-SMYTHE, ACCOUNTS PAYABLE, THIRD FLOOR WEST WINGS";
const std::string LongestAddress =
    "APARTMENT 12B, 4567 OLD COUNTRY ROAD NORTH, SPRINGFIELD GARDENS, NY 11413-20304";

class WindowFit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::applyProgramLook(); }

    void SetUp() override {
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        if (screen.width() > 800 || screen.height() > 600)
            GTEST_SKIP() << "screen of " << screen.width() << " x " << screen.height()
                         << ": the fit is proven on the small screens only";
        folder.writePlayers({"ABC", "DEF", "GHI"});
        folder.writeSchedule();
        program = std::make_unique<MainProgram>(folder.settingsPath());
        window = std::make_unique<MainWindow>(*program, port, ui::measureScreen());
        ASSERT_TRUE(window->setUp());
        Pool& pool = program->pool();
        pool.players->find("DEF")->setIdentity("Margaret Worthington-Hale", "", "", "");
        pool.players->find("GHI")->setIdentity(LongestName, LongestAddress, "555-0100-12345",
                                               "555-0199-12345");
    }
    void TearDown() override {
        if (window)
            window->shutDown();
    }

    Pool& pool() { return program->pool(); }
    const ProgramColors& colors() const { return program->config().colors; }

    // Shows it as the program would and checks that its frame, with a title bar above,
    // lies on the screen's free area.
    void expectFits(QWidget& widget, const char* what) {
        SCOPED_TRACE(what);
        if (auto* dialog = dynamic_cast<ui::Dialog*>(&widget))
            dialog->start();
        else
            widget.show();
        testing::processEventsFor(10);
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

    PoolFolder folder;
    ScriptedPort port;
    std::unique_ptr<MainProgram> program;
    std::unique_ptr<MainWindow> window;
};

TEST_F(WindowFit, MainAndRosterWindows) {
    expectFits(*window, "main window");
    roster::RosterWindow roster(window.get(), pool(), port, {});
    expectFits(roster, "roster window");
}

TEST_F(WindowFit, RosterDialogs) {
    for (const roster::RosterMode mode : {roster::RosterMode::Add, roster::RosterMode::Edit}) {
        roster::RosterDialog dialog(pool(), port, mode, window.get());
        expectFits(dialog, "ROSTER_DLG");
    }
    roster::DeleteDialog remove(pool(), port, window.get());
    remove.start();
    // The longest identity shown: its texts wrap inside the dialog instead of widening it.
    remove.setSelectedIndex(roster::control::Players,
                            remove.findItem(roster::control::Players, "GHI"));
    remove.sendNotify(roster::control::Players, ui::Notify::SelChange);
    ASSERT_EQ(remove.text(roster::control::FullName), LongestName);
    expectFits(remove, "DELETE_DLG");

    pool().deleted = std::make_unique<PlayerList>();
    pool().DeletedListPath = pool().PlayersFilePath;
    pool().deleted->insert(std::make_unique<PlayerRecord>("OLD", false));
    for (const auto kind :
         {roster::DeletedPlayersDialog::Kind::Restore, roster::DeletedPlayersDialog::Kind::Purge}) {
        auto session = std::make_unique<roster::DeletedPlayersSession>(pool(), port);
        ASSERT_TRUE(session->open());
        roster::DeletedPlayersDialog dialog(std::move(session), port, kind, colors(), window.get());
        expectFits(dialog, kind == roster::DeletedPlayersDialog::Kind::Restore ? "RESTORE_DLG"
                                                                               : "PURGE_DLG");
    }
}

TEST_F(WindowFit, WeekEntryDialogs) {
    entry::ScheduleDialog schedule(window.get(), pool(), port, 1);
    expectFits(schedule, "SCHED_DLG");
    entry::ResultsDialog results(window.get(), pool(), port, 1);
    expectFits(results, "SCORE_DLG");
    entry::SpreadDialog spread(window.get(), pool(), port, 1);
    expectFits(spread, "SPREAD_DLG");
    pool().schedule.setGamesPerWeek(1, SlotsPerWeek); // the widest week
    entry::PicksDialog picks(window.get(), pool(), port, 1);
    expectFits(picks, "PICKS_DLG");
}

TEST_F(WindowFit, AllPicksWindow) {
    // Forty lines of a full week, every pick and tiebreaker given: the widest and tallest.
    pool().schedule.setGamesPerWeek(1, SlotsPerWeek);
    for (int i = 10; pool().players->count() < 40; ++i) {
        auto player = std::make_unique<PlayerRecord>("P" + std::to_string(i), true);
        for (int slot = 0; slot < SlotsPerWeek; ++slot)
            player->week(1).picks[std::size_t(slot)] = TeamId(FirstTeam + slot);
        player->week(1).tiebreaker = 99;
        pool().players->insert(std::move(player));
    }
    entry::AllPicksWindow picks(window.get(), pool(), port, 1);
    expectFits(picks, "PicksWind");
}

// Over the main window's client area, with forty players and the season's last week.
TEST_F(WindowFit, StandingsWindows) {
    for (int i = 10; pool().players->count() < 40; ++i)
        pool().players->insert(std::make_unique<PlayerRecord>("P" + std::to_string(i), true));
    window->show();
    testing::processEventsFor(10);
    for (const FeatureRequest& request :
         {FeatureRequest{cmd::WeeklyStandings, 17, "PARTIAL WEEKLY STANDINGS - WEEK 17"},
          FeatureRequest{cmd::FinalStandings, 0, "VARNO FINAL SEASON STANDINGS"}}) {
        standings::StandingsWindow standings(
            window.get(), standings::StandingsView::open(pool(), request, port), port);
        // Its widest line, the consensus record, shows whole without scrolling sideways.
        standings.show();
        testing::processEventsFor(10);
        EXPECT_LE(standings.linesWidth(), standings.client()->width()) << request.title;
        EXPECT_EQ(standings.list()->horizontalScrollBar()->maximum(), 0) << request.title;
        expectFits(standings, "StandingsWindow");
    }
}

// The NFL standings cover the screen; the common opponents, with a listing long enough
// to scroll, open at their tallest.
TEST_F(WindowFit, NflWindows) {
    window->show();
    testing::processEventsFor(10);
    QPointer<nfl::DivStandWindow> standings =
        nfl::openNflStandingsWindow(window.get(), pool().schedule, port, "NFL Standings");
    testing::processEventsFor(10);
    const QRect area = standings->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(standings->frameGeometry()));
    EXPECT_EQ(standings->frameGeometry().topLeft(), area.topLeft());
    standings->close();

    const TeamId dal = TeamIdFromText("DAL"), nyg = TeamIdFromText("NYG");
    for (int i = 0; i < 30; ++i) {
        GameRecord& game = pool().schedule.game(1 + i / SlotsPerWeek, i % SlotsPerWeek);
        game.setVisitor(i == 0 ? TeamIdFromText("PHI") : dal);
        game.setHome(nyg);
    }
    QPointer<nfl::CommonOpponentsWindow> common = nfl::openCommonOpponentsWindow(
        window.get(), pool().schedule, port, dal, TeamIdFromText("PHI"), "Common Opponents");
    ASSERT_GT(common->list()->count(), 22);
    expectFits(*common, "BlankWindow");
}

// Who can still win opens maximised: the whole free area, whatever its listing.
TEST_F(WindowFit, WhoCanWinWindow) {
    window->show();
    testing::processEventsFor(10);
    pool().schedule.setGamesPerWeek(1, SlotsPerWeek);
    QPointer<nfl::WhoCanWinWindow> who =
        nfl::openWhoCanWinWindow(window.get(), pool(), port, 1, "Who Can Still Win - Week 1");
    ASSERT_TRUE(who);
    testing::processEventsFor(10);
    const QRect area = who->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(who->frameGeometry()));
    who->close();
}

// The chart sits over the main window's client area with 150 players in its legend.
TEST_F(WindowFit, SeasonChartWindow) {
    for (int i = 100; pool().players->count() < 150; ++i)
        pool().players->insert(std::make_unique<PlayerRecord>("P" + std::to_string(i), true));
    window->show();
    testing::processEventsFor(10);
    ui::PrintService printing(window.get(), port);
    const ui::FeatureWindowContext context{window.get(), pool(), port, printing, {}, {}};
    QPointer<standings::SeasonChartWindow> chart = standings::openSeasonChartWindow(
        context, FeatureRequest{cmd::SeasonChart, 0, "Season Chart"});
    ASSERT_TRUE(chart);
    expectFits(*chart, "Season Chart");
}

TEST_F(WindowFit, SettingsDialogsAndAboutBox) {
    SpreadMethodDialog method(window.get(), *program, port);
    expectFits(method, "CFGPS_DLG");
    ColorDialog colours(window.get(), *program, port);
    expectFits(colours, "COLOR_DLG");
    AboutDialog about(window.get());
    expectFits(about, "ABOUT_DLG");
}

// IMPORT_DLG at its fullest: the preview of a whole season, and a file refused on every
// line with the longest reasons.
TEST_F(WindowFit, SeasonImportDialog) {
    std::string season = "week,slot,visitor,home\n", refused = season;
    for (int week = 1; week <= WeeksOffered; ++week)
        for (int slot = 0; slot < SlotsPerWeek; ++slot) {
            const std::string line = std::to_string(week) + "," + std::to_string(slot) + ",";
            season += line + std::string(teamText(TeamId(FirstTeam + 2 * slot))) + "," +
                      std::string(teamText(TeamId(FirstTeam + 2 * slot + 1))) + "\n";
            refused += line + "NOBODY,NOWHERE,EXTRA\n";
        }
    for (const std::string& text : {season, refused}) {
        const std::string path = (folder.path() / "SEASON.CSV").string();
        std::ofstream(path, std::ios::binary) << text;
        entry::SeasonImportSession session(pool(), port);
        session.read(path);
        entry::SeasonImportDialog dialog(window.get(), session, colors());
        expectFits(dialog, session.refused() ? "IMPORT_DLG refused" : "IMPORT_DLG preview");
    }
}

TEST_F(WindowFit, SheetPrintDialogs) {
    print::PickSheetDialog pick(window.get(), pool(), port, 17, folder.settingsPath());
    expectFits(pick, "PRTPICKS_DLG");
    print::TallySheetDialog tally(window.get(), pool(), port, 17);
    expectFits(tally, "TALLY_DLG");
}

TEST_F(WindowFit, SmallPromptsAndMessages) {
    ui::WeekDialog week(port, WeekRequest{std::string(50, 'W'), "4"}, colors(), window.get());
    expectFits(week, "week prompt");
    ui::TextDialog text(TextRequest{MainCaption, std::string(60, 'W'), "", 6}, colors(),
                        window.get());
    expectFits(text, "text prompt");
    ui::TeamsDialog teams(colors(), window.get());
    expectFits(teams, "teams prompt");
    ui::ChoiceBox choice(playersFileQuestion(), window.get());
    expectFits(choice, "PLAYERS_Q");
    // File > New's form of the season question, its widest: every button and line.
    const shell::ShippedSeasons seasons = {{shell::ShippedSeasonTable[0], ""},
                                           {shell::ShippedSeasonTable[1], ""}};
    ui::ChoiceBox season(shell::seasonQuestion(seasons, shell::NewPoolFolderText, true),
                         window.get());
    expectFits(season, shell::SeasonQuestionName);
    std::string longMessage;
    for (int i = 0; i < 12; ++i)
        longMessage += "The players file could not be saved in the pool folder just now. ";
    const auto box =
        ui::buildMessageBox(Message{longMessage, MainCaption, MessageIcon::Stop}, window.get());
    expectFits(*box, "message box");
}

// The players' picks program: its window, its tallest dialog (a week of 15 games), the
// review and the About box.
TEST_F(WindowFit, PicksProgram) {
    const picks::CompanionSchedule schedule = varno::testing::companion1995();
    picks::CompanionWindow companion(schedule, port, folder.path().string());
    expectFits(companion, "VARNO PICKS");
    const picks::CompanionWeek week = picks::weekOf(schedule, 1);
    std::optional<PicksFileRecord> picks;
    picks::PickDialog pickDialog(&companion, port, week, picks);
    expectFits(pickDialog, "PICKDLG");
    PicksFileRecord record;
    record.poolName = "WWWWW";
    picks::ReviewDialog review(&companion, picks::reviewTexts(record, week), week.games);
    expectFits(review, "REVDLG");
    picks::AboutDialog about(&companion);
    expectFits(about, "VARNO PICKS About");
}

// A text the program breaks into lines itself shows those lines and no more, even where
// the screen is small.
TEST_F(WindowFit, MessagesKeepTheirOwnLines) {
    const auto box = ui::buildMessageBox(
        Message{entry::PicksOrderDiffersText, MainCaption, MessageIcon::Stop}, window.get());
    box->show();
    testing::processEventsFor(10);
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    const int lines = label->heightForWidth(label->width()) / label->fontMetrics().lineSpacing();
    EXPECT_EQ(lines, 3) << "label " << label->width() << " wide";
    expectFits(*box, "three-line message");
}

} // namespace
} // namespace varno::shell
