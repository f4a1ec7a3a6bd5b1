// SPDX-License-Identifier: MIT
// The main window on the offscreen platform: buttons, keyboard, hints, menus, layout.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "core/week_prompt.h"
#include "roster/qt/roster_window.h"
#include "shell/commands.h"
#include "shell/main_layout.h"
#include "shell/qt/main_window.h"
#include "shell/qt/status_bar.h"
#include "shell/tests/pool_folder.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"
#include "ui/dialog.h"
#include "ui/print_service.h"
#include "ui/teams_dialog.h"

namespace varno::shell {
namespace {

using testing::PoolFolder;
using testing::ScriptedPort;

// Drives a real MainWindow over a pool folder with one player, a schedule and settings for week 4
// of 1995, and checks what the user would see. SetUp writes the files before it makes the
// MainProgram, then builds the window for a 1024 by 768 screen, runs its setUp and shows it. A
// test first queues the expected prompts on the scripted port, or registers a handler for the next
// modal dialog, and then sends the command, because prompts and modal dialogs run before the
// command returns.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.writePlayers({"BOB"});
        folder.writeSchedule();
        folder.writeFile("VARNOW.INI", "[year]\nyear=1995\n[week]\nweeknumber=4\n");
        program = std::make_unique<MainProgram>(folder.settingsPath());
        ui::ScreenMetrics screen;
        screen.screenWidth = 1024;
        screen.screenHeight = 768;
        screen.captionHeight = 20;
        window = std::make_unique<MainWindow>(*program, port, screen);
        ASSERT_TRUE(window->setUp());
        window->show();
        testing::processEventsFor(20);
    }
    // shutDown does its work only once, so a test that has already called it can still end here.
    void TearDown() override {
        window->shutDown();
        window.reset();
    }
    // Gives null when the control is missing or is not a push button.
    QPushButton* button(int id) const {
        return qobject_cast<QPushButton*>(window->commandButton(id));
    }

    // Members are destroyed in reverse order, so the window goes before the program and port it
    // refers to, and the folder with the files goes last.
    PoolFolder folder;
    ScriptedPort port;
    std::unique_ptr<MainProgram> program;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, NineButtonsInTheirColumnUnderTheTitle) {
    EXPECT_EQ(window->windowTitle(), "VARNO for Windows");
    EXPECT_EQ(window->width(), 512);
    // The expected positions come from layoutMainWindow, fed with the real client width and title
    // height, so they follow the fonts of the machine instead of fixed pixel values.
    const MainLayout layout =
        layoutMainWindow(window->client()->width(), QFontMetrics(window->titleFont()).height());
    // captions[row] is compared with the button of commandButtons()[row], so both must keep the
    // same order.
    const char* captions[] = {"&Enter Players' Picks", "Enter &NFL Results",    "&Print Pick Sheet",
                              "Print &Tally Sheet",    "&Weekly Standings",     "&Season Standings",
                              "&Roster Maintenance",   "Schedule &Maintenance", "E&xit VARNO"};
    for (int row = 0; row < ButtonRows; ++row) {
        QPushButton* b = button(commandButtons()[std::size_t(row)].id);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), captions[row]);
        const Rect r = layout.button(row);
        EXPECT_EQ(b->geometry(), QRect(r.left, r.top, ButtonWidth, ButtonHeight)) << row;
    }
    // A 46-pixel cell: the em size is smaller by the font's leading.
    const int titleCell = QFontMetrics(window->titleFont()).height();
    // The range accepts a title font that comes out up to two pixels short of the 46-pixel cell.
    EXPECT_LE(titleCell, 46);
    EXPECT_GE(titleCell, 44);
    EXPECT_TRUE(button(101)->isDefault());
    EXPECT_EQ(window->statusBar()->model().text(0), "1995 NFL Week 4");
}

TEST_F(MainWindowTest, FrameHasNoMaximiseBox) {
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
}

TEST_F(MainWindowTest, TabMovesBetweenButtonsAndEnterPressesTheFocusedOne) {
    // QApplication::focusWidget() reports a widget only while one of the application's windows is
    // active, so the window is activated before the focus is set.
    QApplication::setActiveWindow(window.get());
    button(101)->setFocus();
    testing::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button(102));
    // The default look goes with the focus, as Enter does.
    EXPECT_TRUE(button(102)->isDefault());
    EXPECT_FALSE(button(101)->isDefault());
    // Enter on the second button starts the results command: its week prompt, cancelled.
    port.expectWeek(weekPromptText(1), std::nullopt);
    testing::pressKey(QApplication::focusWidget(), Qt::Key_Return);
    // The queued prompt has been used up, which shows that Enter ran the command of button 102 and
    // not the one of button 101.
    EXPECT_TRUE(port.done());
    testing::pressKey(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), button(101));
}

TEST_F(MainWindowTest, ButtonHintStaysUntilTheMouseMovesOverTheWindow) {
    StatusBar* bar = window->statusBar();
    // The enter event is sent straight to the button, so the test does not depend on where the
    // real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button(107), &enter);
    EXPECT_EQ(bar->model().text(1), "Add, delete, edit player info");
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(window->client(), &move);
    EXPECT_EQ(bar->model().text(1), "");
}

TEST_F(MainWindowTest, MenuHintIsDrawnButNotStored) {
    StatusBar* bar = window->statusBar();
    bar->setText(1, "Quit Varno");
    // hover() emits the action's hovered signal, as the pointer or the arrow keys would in an open
    // menu.
    window->menuItem(cmd::NflStandings)->hover();
    EXPECT_EQ(bar->shownText(1), "Display NFL Standings");
    EXPECT_EQ(bar->model().text(1), "Quit Varno");
    // repaint() paints at once, where update() would wait for the event loop. The end of that
    // paint empties the passing texts, so shownText falls back to the stored one.
    bar->repaint();
    EXPECT_EQ(bar->shownText(1), "Quit Varno");
}

TEST_F(MainWindowTest, MenuHintIsGoneOnceTheMenuCloses) {
    // Choosing an item highlights it once more just before the menu closes; the bar has
    // not painted that hint yet when the close arrives.
    StatusBar* bar = window->statusBar();
    bar->setText(1, "Quit Varno");
    QAction* item = window->menuItem(cmd::NflStandings);
    // The menu is found as the action's parent object, so this cast gives null if the items are
    // ever created with another parent.
    auto* menu = qobject_cast<QMenu*>(item->parent());
    ASSERT_NE(menu, nullptr);
    // The signals are emitted by hand: no popup opens and no event is processed between the hint
    // and the close. No paint can therefore have dropped the passing text, and the close itself
    // must bring the stored one back.
    emit menu->aboutToShow();
    item->hover();
    emit menu->aboutToHide();
    EXPECT_EQ(bar->shownText(1), "Quit Varno");
}

TEST_F(MainWindowTest, PointSpreadItemsFollowTheSwitch) {
    // The settings file written by SetUp has no point-spread section, so this is the state of a
    // program that has never had the feature switched on.
    EXPECT_FALSE(window->isMenuItemChecked(cmd::PointSpreadSwitch));
    EXPECT_FALSE(window->isMenuItemEnabled(cmd::SpreadEntry));
    EXPECT_FALSE(window->isMenuItemEnabled(cmd::SpreadMethod));
    EXPECT_FALSE(window->isMenuItemEnabled(cmd::FinalStandings));
    window->chooseMenuItem(cmd::PointSpreadSwitch);
    EXPECT_TRUE(window->isMenuItemChecked(cmd::PointSpreadSwitch));
    EXPECT_EQ(window->menuItemText(cmd::PointSpreadSwitch), "Use Point-Spread Feature");
    EXPECT_TRUE(window->isMenuItemEnabled(cmd::SpreadEntry));
    EXPECT_TRUE(window->isMenuItemEnabled(cmd::SpreadMethod));
}

TEST_F(MainWindowTest, StatusBarStaysAlongTheBottomEdge) {
    StatusBar* bar = window->statusBar();
    const int partZero = bar->model().partRect(0, bar->width(), bar->height()).width();
    // One width lies below the starting 512 and one above it, so the bar is both narrowed and
    // widened; part 0 must keep its width in both cases.
    for (int width : {400, 700}) {
        window->resize(width, 440);
        // Gives pending resize and layout events time to be handled before the geometry is read.
        testing::processEventsFor(10);
        const QWidget* client = window->client();
        EXPECT_EQ(bar->geometry(),
                  QRect(0, client->height() - bar->barHeight(), client->width(), bar->barHeight()));
        EXPECT_EQ(bar->model().partRect(0, bar->width(), bar->height()).width(), partZero);
    }
}

TEST_F(MainWindowTest, StatusBarIsToldOfEveryChangeOfTheWeek) {
    // A prompt or a dialog's arrows set the week while the window is covered: the bar
    // follows at once, not at the window's next repaint.
    for (int week : {9, 17, 1}) {
        // No events are processed between this assignment and the check, so the text cannot come
        // from a repaint. The weeks go up and back down, and from one digit to two and back.
        program->pool().CurrentWeek = week;
        EXPECT_EQ(window->statusBar()->model().text(0), "1995 NFL Week " + std::to_string(week));
    }
}

TEST_F(MainWindowTest, ThePrinterIsMadeAtPrinterSetupNotAtStartUp) {
    // Making the printer asks the printing system for its printers: a start that prints
    // nothing must not wait for it.
    EXPECT_FALSE(window->printing().hasPrinter());
    // The handler has to be in place before the command is sent, because sendCommand comes back
    // only after the modal dialog has ended. The dialog is rejected, yet the printer must exist
    // afterwards: opening the dialog is enough to make it.
    testing::whenModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    window->sendCommand(cmd::PrinterSetup);
    EXPECT_TRUE(window->printing().hasPrinter());
}

TEST_F(MainWindowTest, RosterMaintenanceOpensTheRosterBesideTheWindow) {
    window->sendCommand(cmd::Roster);
    QWidget* roster = nullptr;
    // The roster is a top-level window of its own, so it is looked for among all of the
    // application's; the visibility test passes over one that is closed but not yet deleted.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<roster::RosterWindow*>(w) && w->isVisible())
            roster = w;
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(roster->windowTitle(), "PLAYER ROSTER MAINTENANCE");
    roster->close();
}

TEST_F(MainWindowTest, HelpShownByAWindowItOpenedIsClosedAtExit) {
    window->sendCommand(cmd::Roster);
    roster::RosterWindow* roster = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* r = qobject_cast<roster::RosterWindow*>(w); r && r->isVisible())
            roster = r;
    ASSERT_NE(roster, nullptr);
    // Command 900 must make the roster ask for topic 70 of the main help.
    port.expectHelp(HelpFile::Main, 70);
    roster->sendCommand(900);
    roster->close();
    // The roster is already closed by now, so the main window has to know of the help by itself.
    // It does because the roster was given the tracking port; with the plain port, shutDown would
    // have no record of that help.
    port.expectCloseHelp();
    window->shutDown();
}

TEST_F(MainWindowTest, ScheduleMaintenanceRunsItsDialogAndRefreshesTheWeek) {
    // The answer 9 moves the pool away from week 4, so the status bar check at the end cannot pass
    // on the starting text.
    port.expectWeek(weekPromptText(6), std::string("9"));
    bool shown = false;
    // The flag proves that the dialog really ran; the week text alone would also be right if the
    // command had stopped after its prompt.
    testing::whenModal([&shown](QWidget* dialog) {
        shown = true;
        dialog->close();
    });
    window->sendCommand(cmd::Schedule);
    EXPECT_TRUE(shown);
    EXPECT_EQ(window->statusBar()->model().text(0), "1995 NFL Week 9");
}

// Common Opponents of an NFL pool: the real two-team prompt, answered through the port,
// offers the league's teams; TEN and WAS (numbers 32 and 33, above TIE's) open the window
// in the league's texts.
TEST(MainWindowNflPool, CommonOpponentsAsksForTheLeaguesTeams) {
    PoolFolder folder;
    folder.writePlayers({"BOB"}, leagueNfl());
    folder.writeSchedule({}, leagueNfl());
    MainProgram program(folder.settingsPath());
    ScriptedPort port;
    ui::ScreenMetrics screen;
    screen.screenWidth = 1024;
    screen.screenHeight = 768;
    MainWindow window(program, port, screen);
    ASSERT_TRUE(window.setUp());
    window.show();
    const TeamId ten = leagueNfl().teamIdExact("TEN"), was = leagueNfl().teamIdExact("WAS");
    // Instead of a ready-made choice, the port runs a real TeamsDialog inside the command, so the
    // team numbers pass through the dialog's own controls. The lambda captures by reference, which
    // holds because the locals outlive the sendCommand call below.
    port.expectTeams([&](const League& league) -> std::optional<TeamsChoice> {
        // Addresses are compared: the prompt must be given the NFL league object itself, not an
        // equal copy or another league.
        EXPECT_EQ(&league, &leagueNfl());
        ui::TeamsDialog prompt(league, program.config().colors, &window);
        prompt.start();
        EXPECT_EQ(prompt.text(teams_dialog::Group1 + ten), "TEN");
        // A team's control is its group's first id plus the team number, here Group1 + 32 for TEN
        // and Group2 + 33 for WAS. The groups' ids must be far enough apart to hold such numbers.
        testing::click(prompt, teams_dialog::Group1 + ten);
        testing::click(prompt, teams_dialog::Group2 + was);
        testing::click(prompt, 1);
        return prompt.result();
    });
    window.sendCommand(cmd::CommonOpponents);
    EXPECT_TRUE(port.done());
    QWidget* common = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Common Opponents of TEN and WAS")
            common = w;
    ASSERT_NE(common, nullptr);
    common->close();
    // This test does not use the fixture, so no TearDown shuts the window down for it.
    window.shutDown();
}

// The sheets' dialogs open for the chosen week, the pick sheet's with the due date of the
// program's own settings file.
TEST_F(MainWindowTest, SheetCommandsOpenTheirPrintDialogsForTheWeek) {
    // The file is written after SetUp has started the program, so the due date can appear only if
    // it is read when the dialog opens, not kept from start-up.
    folder.writeFile("VARNOW.INI", "[duedates]\nWeek3=SUNDAY 9 AM\n");
    struct Case {
        int command;
        int prompt;
        const char* caption;
        const char* dueDate; // nullptr: the dialog has none
    };
    const Case cases[] = {{cmd::PickSheet, 4, "VARNO Print Pick Sheet", "SUNDAY 9 AM"},
                          {cmd::TallySheet, 5, "VARNO Print Tally Sheet", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        port.expectWeek(weekPromptText(c.prompt), std::string("3"));
        // The handler copies the texts while the dialog is open; they are compared after
        // sendCommand, when the dialog may no longer exist.
        std::string caption, week, dueDate;
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = dynamic_cast<ui::Dialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            caption = dialog->caption();
            week = dialog->text(11);
            if (c.dueDate)
                dueDate = dialog->text(236);
            dialog->close();
        });
        window->sendCommand(c.command);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(week, "3");
        if (c.dueDate) {
            EXPECT_EQ(dueDate, c.dueDate);
        }
        EXPECT_TRUE(port.done());
    }
}

} // namespace
} // namespace varno::shell
