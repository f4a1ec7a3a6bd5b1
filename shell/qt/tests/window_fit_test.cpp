// SPDX-License-Identifier: MIT
// Every window and dialog of VARNOW and VARTIP fits a small screen whole, frame and title bar
// included: 1024 x 768 at scale 1.5 (683 x 512 logical pixels) and 800 x 600 at 1.0. The
// pool's windows are shown for a pool of each league (1995's 30 teams, 17 weeks and 15
// games; the NFL's 32 teams, 18 weeks and 16 games).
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
#include "core/schedule_csv.h"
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
#include "testing/qt/window_fit.h"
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

using testing::expectFits;
using testing::PoolFolder;
using testing::ScriptedPort;

// A player's identity at its longest, in capitals.
const std::string LongestName =
    "MARGARET ELIZABETH WORTHINGTON-SMYTHE, ACCOUNTS PAYABLE, THIRD FLOOR WEST WINGS";
const std::string LongestAddress =
    "APARTMENT 12B, 4567 OLD COUNTRY ROAD NORTH, SPRINGFIELD GARDENS, NY 11413-20304";

// A pool of the league the test is run for.
class WindowFit : public ::testing::TestWithParam<const League*> {
protected:
    static void SetUpTestSuite() { ui::applyProgramLook(); }

    void SetUp() override {
        if (const QString why = testing::screenTooLargeForFit(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        folder.writePlayers({"ABC", "DEF", "GHI"}, league());
        folder.writeSchedule({}, league());
        program = std::make_unique<MainProgram>(folder.settingsPath());
        window = std::make_unique<MainWindow>(*program, port, ui::measureScreen());
        ASSERT_TRUE(window->setUp());
        Pool& pool = program->pool();
        ASSERT_EQ(&pool.schedule.league(), &league());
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
    const League& league() const { return *GetParam(); }
    int weekSlots() const { return league().slotsPerWeek; }
    int lastWeek() const { return league().weeksOffered; }
    TeamId team(std::string_view text) const { return league().teamIdExact(text); }

    PoolFolder folder;
    ScriptedPort port;
    std::unique_ptr<MainProgram> program;
    std::unique_ptr<MainWindow> window;
};

// What does not depend on the pool's league is shown once.
class WindowFitOnce : public WindowFit {};

TEST_P(WindowFit, MainAndRosterWindows) {
    expectFits(*window, "main window");
    roster::RosterWindow roster(window.get(), pool(), port, {});
    expectFits(roster, "roster window");
}

TEST_P(WindowFit, RosterDialogs) {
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

TEST_P(WindowFit, WeekEntryDialogs) {
    entry::ScheduleDialog schedule(window.get(), pool(), port, 1);
    expectFits(schedule, "SCHED_DLG");
    entry::ResultsDialog results(window.get(), pool(), port, 1);
    expectFits(results, "SCORE_DLG");
    entry::SpreadDialog spread(window.get(), pool(), port, 1);
    expectFits(spread, "SPREAD_DLG");
    pool().schedule.setGamesPerWeek(1, weekSlots()); // the widest week
    entry::PicksDialog picks(window.get(), pool(), port, 1);
    expectFits(picks, "PICKS_DLG");
}

TEST_P(WindowFit, AllPicksWindow) {
    // Forty lines of a full week, every pick and tiebreaker given: the widest and tallest.
    pool().schedule.setGamesPerWeek(1, weekSlots());
    for (int i = 10; pool().players->count() < 40; ++i) {
        auto player = std::make_unique<PlayerRecord>("P" + std::to_string(i), true, league());
        for (int slot = 0; slot < weekSlots(); ++slot)
            player->week(1).picks[std::size_t(slot)] = league().teams()[std::size_t(slot)];
        player->week(1).tiebreaker = 99;
        pool().players->insert(std::move(player));
    }
    entry::AllPicksWindow picks(window.get(), pool(), port, 1);
    expectFits(picks, "PicksWind");
}

// Over the main window's client area, with forty players and the season's last week.
TEST_P(WindowFit, StandingsWindows) {
    for (int i = 10; pool().players->count() < 40; ++i)
        pool().players->insert(
            std::make_unique<PlayerRecord>("P" + std::to_string(i), true, league()));
    window->show();
    testing::processEventsFor(10);
    const std::string week = std::to_string(lastWeek());
    for (const FeatureRequest& request :
         {FeatureRequest{cmd::WeeklyStandings, std::int16_t(lastWeek()),
                         "PARTIAL WEEKLY STANDINGS - WEEK " + week},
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
TEST_P(WindowFit, NflWindows) {
    window->show();
    testing::processEventsFor(10);
    QPointer<nfl::DivStandWindow> standings =
        nfl::openNflStandingsWindow(window.get(), pool().schedule, port, "NFL Standings");
    testing::processEventsFor(10);
    const QRect area = standings->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(standings->frameGeometry()));
    EXPECT_EQ(standings->frameGeometry().topLeft(), area.topLeft());
    standings->close();

    const TeamId dal = team("DAL"), nyg = team("NYG"), phi = team("PHI");
    for (int i = 0; i < 30; ++i) {
        GameRecord& game = pool().schedule.game(1 + i / weekSlots(), i % weekSlots());
        game.setVisitor(i == 0 ? phi : dal);
        game.setHome(nyg);
    }
    QPointer<nfl::CommonOpponentsWindow> common = nfl::openCommonOpponentsWindow(
        window.get(), pool().schedule, port, dal, phi, "Common Opponents");
    ASSERT_GT(common->list()->count(), 22);
    expectFits(*common, "BlankWindow");
}

// Who can still win opens maximised: the whole free area, whatever its listing.
TEST_P(WindowFit, WhoCanWinWindow) {
    window->show();
    testing::processEventsFor(10);
    pool().schedule.setGamesPerWeek(1, weekSlots());
    QPointer<nfl::WhoCanWinWindow> who =
        nfl::openWhoCanWinWindow(window.get(), pool(), port, 1, "Who Can Still Win - Week 1");
    ASSERT_TRUE(who);
    testing::processEventsFor(10);
    const QRect area = who->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(who->frameGeometry()));
    who->close();
}

// The chart sits over the main window's client area with 150 players in its legend.
TEST_P(WindowFit, SeasonChartWindow) {
    for (int i = 100; pool().players->count() < 150; ++i)
        pool().players->insert(
            std::make_unique<PlayerRecord>("P" + std::to_string(i), true, league()));
    window->show();
    testing::processEventsFor(10);
    ui::PrintService printing(window.get(), port);
    const ui::FeatureWindowContext context{window.get(), pool(), port, printing, {}, {}};
    QPointer<standings::SeasonChartWindow> chart = standings::openSeasonChartWindow(
        context, FeatureRequest{cmd::SeasonChart, 0, "Season Chart"});
    ASSERT_TRUE(chart);
    expectFits(*chart, "Season Chart");
}

TEST_P(WindowFit, SettingsDialogsAndAboutBox) {
    SpreadMethodDialog method(window.get(), *program, port);
    expectFits(method, "CFGPS_DLG");
    ColorDialog colours(window.get(), *program, port);
    expectFits(colours, "COLOR_DLG");
    AboutDialog about(window.get());
    expectFits(about, "ABOUT_DLG");
}

// IMPORT_DLG at its fullest: the preview of a whole season, and a file refused on every
// line with the longest reasons.
TEST_P(WindowFit, SeasonImportDialog) {
    const bool kickoffs = league().files.seasonAndKickoffs;
    std::string season = std::string(kickoffs ? NflGamesCsvHeader : GamesCsvHeader) + "\n",
                refused = season;
    const std::vector<TeamId>& teams = league().teams();
    for (int week = 1; week <= lastWeek(); ++week)
        for (int slot = 0; slot < weekSlots(); ++slot) {
            const std::string line = std::to_string(week) + "," + std::to_string(slot) + ",";
            season += line + std::string(league().teamText(teams[std::size_t(2 * slot)])) + "," +
                      std::string(league().teamText(teams[std::size_t(2 * slot + 1)])) +
                      (kickoffs ? ",," : "") + "\n";
            refused += line + "NOBODY,NOWHERE,EXTRA\n";
        }
    for (const bool refusedFile : {false, true}) {
        const std::string& text = refusedFile ? refused : season;
        const std::string path = (folder.path() / "SEASON.CSV").string();
        std::ofstream(path, std::ios::binary) << text;
        entry::SeasonImportSession session(pool(), port);
        session.read(path);
        EXPECT_EQ(session.refused(), refusedFile) << "the preview is a season of the league";
        entry::SeasonImportDialog dialog(window.get(), session, colors());
        expectFits(dialog, session.refused() ? "IMPORT_DLG refused" : "IMPORT_DLG preview");
    }
}

TEST_P(WindowFit, SheetPrintDialogs) {
    print::PickSheetDialog pick(window.get(), pool(), port, lastWeek(), folder.settingsPath());
    expectFits(pick, "PRTPICKS_DLG");
    print::TallySheetDialog tally(window.get(), pool(), port, lastWeek());
    expectFits(tally, "TALLY_DLG");
}

TEST_P(WindowFit, SmallPromptsAndMessages) {
    ui::WeekDialog week(port, WeekRequest{std::string(50, 'W'), "4"}, colors(), window.get());
    expectFits(week, "week prompt");
    ui::TextDialog text(TextRequest{MainCaption, std::string(60, 'W'), "", 6}, colors(),
                        window.get());
    expectFits(text, "text prompt");
    ui::TeamsDialog teams(league(), colors(), window.get());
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
TEST_P(WindowFitOnce, PicksProgram) {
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
TEST_P(WindowFitOnce, MessagesKeepTheirOwnLines) {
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

std::string leagueName(const ::testing::TestParamInfo<const League*>& info) {
    return info.param->files.seasonAndKickoffs ? "Nfl" : "League1995";
}

INSTANTIATE_TEST_SUITE_P(Leagues, WindowFit, ::testing::Values(&league1995(), &leagueNfl()),
                         leagueName);
INSTANTIATE_TEST_SUITE_P(Leagues, WindowFitOnce, ::testing::Values(&league1995()), leagueName);

} // namespace
} // namespace varno::shell
