// SPDX-License-Identifier: MIT
// The possible-winners window as the main window's command opens it: refused with too
// few results, otherwise maximised with its lists, menu, printout and Esc.
#include "nfl/qt/monday_window.h"

#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "core/tests/scoring_fixture.h"
#include "dialogs/command_ids.h"
#include "dialogs/dialog_ids.h"
#include "nfl/qt/nfl_windows.h"
#include "nfl/qt/tests/nfl_window_fixture.h"
#include "print/print_job.h"
#include "print/recording_device.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"
#include "ui/feature_windows.h"
#include "ui/print_service.h"
#include "ui/text_codec.h"

namespace varno::nfl {
namespace {

using varno::testing::ScoringPool;
using varno::testing::ScriptedPort;

class MondayWindowTest : public nfl::testing::NflWindowTest {
protected:
    MondayWindowTest() { useWeek(league1995(), 3, 14); }
    // The week of `games` with every result in but its last game's (kicking off on
    // `lastKickoff` where the league has kickoffs); ANN and CAL pick its visitor, BOB its
    // home team, all of them right in every other game.
    void useWeek(const League& league, int week, int games, int lastKickoff = 0) {
        ScoringPool scoring(league);
        scoring.fillWeek(week, games);
        GameRecord& monday = *scoring.schedule.lastGame(week);
        monday.setWinner(NoTeam);
        monday.setKickoff({lastKickoff, 1625});
        scoring.add(ConsensusPoolName);
        for (auto [name, pick, guess] : {std::tuple{"ANN", monday.visitor(), 30},
                                         {"BOB", monday.home(), 40},
                                         {"CAL", monday.visitor(), 47}}) {
            PlayerRecord& player = scoring.add(name);
            scoring.pickRight(player, week, games - 1);
            player.week(week).picks[std::size_t(games - 1)] = pick;
            player.week(week).tiebreaker = std::int16_t(guess);
        }
        pool.schedule = std::move(scoring.schedule);
        pool.players = std::make_unique<PlayerList>(std::move(scoring.players));
    }
    // Runs the command as the main window does once its week prompt said 3.
    MondayWindow* command(int week = 3) {
        FeatureRequest request;
        request.command = cmd::MondayPossibilities;
        request.week = week;
        request.title = "Possible Winners";
        const ui::FeatureWindowContext context{nullptr, pool, port, printing, {}, {}};
        EXPECT_EQ(windows.open(context, request), FeatureResult::Done);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<MondayWindow*>(widget))
                return window;
        return nullptr;
    }
    static std::vector<std::string> linesOf(const MondayWindow& window, int id) {
        std::vector<std::string> lines;
        auto* list = qobject_cast<QListWidget*>(varno::testing::controlById(window, id));
        for (int i = 0; list && i < list->count(); ++i)
            lines.push_back(ui::fromQString(list->item(i)->text()));
        return lines;
    }
};

TEST_F(MondayWindowTest, TooFewResultsOpenNothing) {
    // Two of the thirteen games before Monday lose their result, which leaves the 11 of 13 in the
    // message. The Monday game, slot 13, has no result either but is not counted.
    pool.schedule.game(3, 0).setWinner(NoTeam);
    pool.schedule.game(3, 5).setWinner(NoTeam);
    port.expectBeep().expectMessage("Results are in for only 11 of 13 games for Week 3  (not\n"
                                    "counting Monday), too few for meaningful projections.",
                                    MessageIcon::Stop);
    EXPECT_EQ(command(), nullptr);
}

TEST_F(MondayWindowTest, ShowsBothColumnsMaximised) {
    MondayWindow* window = command();
    ASSERT_NE(window, nullptr);
    varno::testing::processEventsFor(20);
    EXPECT_EQ(window->caption(), "Possible Winners");
    EXPECT_TRUE(window->isMaximized() || window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(
        linesOf(*window, monday_ids::VisitorList),
        (std::vector<std::string>{"Up to 38:", "     ANN wins", "39 and up:", "     CAL wins"}));
    EXPECT_EQ(linesOf(*window, monday_ids::HomeList),
              std::vector<std::string>{"Any number: BOB wins"});
    // A tie credits everybody: ANN, BOB and CAL lead on the other games, as in the
    // example of guesses 30, 40 and 47, under the line that says so; a tie's total is
    // even, so no odd total is listed.
    const std::vector<std::string> tie = linesOf(*window, monday_ids::EverybodyList);
    ASSERT_EQ(tie.size(), 7u);
    EXPECT_EQ(tie[0], "Every player is credited for the game");
    EXPECT_EQ(tie[3], "36-42:");
    QWidget* left = varno::testing::controlById(*window, monday_ids::VisitorList);
    QWidget* right = varno::testing::controlById(*window, monday_ids::HomeList);
    EXPECT_EQ(left->width() + right->width(), window->client()->width());
    EXPECT_EQ(left->geometry().top(), right->geometry().top());
    EXPECT_GT(left->geometry().top(), 0) << "the headings stand above the lists";
    EXPECT_TRUE(window->isMenuItemEnabled(dialog_ids::MenuPrint));
    EXPECT_EQ(window->menuItemText(dialog_ids::MenuExit), "E&xit");

    port.expectHelp(HelpFile::Main, MondayHelpTopic);
    window->runCommand(dialog_ids::Help);
}

// Printing leaves the window as it was: every printout is the same.
TEST_F(MondayWindowTest, PrintsTheSameEveryTime) {
    MondayWindow* window = command();
    ASSERT_NE(window, nullptr);
    std::vector<std::vector<std::string>> printed;
    // Each round scripts one print and then triggers it. The callback stores the first page's
    // texts in `printed`, so the size check below also proves that it ran both times.
    for (int time = 0; time < 2; ++time) {
        port.expectPrint([&printed](print::Printout& printout) {
            EXPECT_EQ(printout.title(), "Monday Possibilities");
            print::RecordingDevice device;
            print::preparePrintout(printout, device);
            EXPECT_EQ(print::printPages(printout, device, {}), print::PrintError::None);
            printed.push_back(device.textsOnPage(1));
            return true;
        });
        window->runCommand(dialog_ids::MenuPrint);
    }
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0], printed[1]);
    // The column headings checked next are each padded to 40 characters, which puts the second
    // column at the same place whatever the length of the team's name.
    EXPECT_EQ(printed[0].front(), "MONDAY POSSIBILITIES FOR WEEK 3");
    // Week 3's Monday game is SF at STL.
    EXPECT_EQ(printed[0][2],
              "IF SF WINS AND TIEBREAKER IS:           IF STL WINS AND TIEBREAKER IS:          ");
}

// Week 18 of an NFL pool: 16 games, the last (TEN at WAS) on the Sunday, 4 January 2026.
// The window and its printout call it the last game, never the Monday game.
TEST_F(MondayWindowTest, AnNflWeekEndingOnASundaySaysTheLastGame) {
    useWeek(leagueNfl(), 18, 16, 20260104);
    MondayWindow* window = command(18);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(
        linesOf(*window, monday_ids::VisitorList),
        (std::vector<std::string>{"Up to 38:", "     ANN wins", "39 and up:", "     CAL wins"}));
    EXPECT_EQ(linesOf(*window, monday_ids::HomeList),
              std::vector<std::string>{"Any number: BOB wins"});
    std::vector<std::string> printed;
    port.expectPrint([&printed](print::Printout& printout) {
        print::RecordingDevice device;
        print::preparePrintout(printout, device);
        EXPECT_EQ(print::printPages(printout, device, {}), print::PrintError::None);
        printed = device.textsOnPage(1);
        return true;
    });
    window->runCommand(dialog_ids::MenuPrint);
    ASSERT_GT(printed.size(), 2u);
    EXPECT_EQ(printed.front(), "POSSIBILITIES FOR THE LAST GAME OF WEEK 18");
    EXPECT_EQ(printed[2],
              "IF TEN WINS AND TIEBREAKER IS:          IF WAS WINS AND TIEBREAKER IS:          ");
    for (const std::string& line : printed)
        EXPECT_EQ(line.find("MONDAY"), std::string::npos) << line;
    QPointer<MondayWindow> closed = window;
    window->close();
    varno::testing::processEventsFor(10);
    ASSERT_TRUE(closed.isNull());

    pool.schedule.game(18, 0).setWinner(NoTeam);
    pool.schedule.game(18, 5).setWinner(NoTeam);
    port.expectBeep().expectMessage("Results are in for only 13 of 15 games for Week 18  (not\n"
                                    "counting the last game), too few for meaningful projections.",
                                    MessageIcon::Stop);
    EXPECT_EQ(command(18), nullptr);
}

TEST_F(MondayWindowTest, EscapeAndExitClose) {
    // Esc is sent to the visitors' list, not to the window, so the key has to work while a child
    // has the focus.
    expectEscapeAndExitClose<MondayWindow>([this] { return command(); },
                                           [](MondayWindow& window) {
                                               return varno::testing::controlById(
                                                   window, monday_ids::VisitorList);
                                           });
}

} // namespace
} // namespace varno::nfl
