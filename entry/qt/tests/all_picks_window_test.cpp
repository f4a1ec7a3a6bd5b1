// SPDX-License-Identifier: MIT
#include "entry/qt/all_picks_window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QImage>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "entry/all_picks_layout.h"
#include "entry/tests/all_picks_fixture.h"
#include "testing/qt/blocked_windows.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"
#include "ui/colors.h"
#include "ui/qt_user_port.h"
#include "ui/screen_metrics.h"

namespace varno::entry {
namespace {

using namespace all_picks_fixture;
using testing::ScriptedPort;

// CONS and players A1 .. A8, each with picks of his own; A4 and A8 have the same.
class AllPicksWindowTest : public ::testing::Test {
protected:
    AllPicksWindowTest() {
        schedulePool(pool);
        addPlayer(pool, "CONS", visitorsPicks(), 30);
        for (int i = 1; i <= 8; ++i)
            addPlayer(pool, "A" + std::to_string(i), visitorsBut(i == 8 ? 4 : i), -1);
    }
    AllPicksWindow& open() {
        owned = std::make_unique<AllPicksWindow>(nullptr, pool, port, Week);
        window = owned.get();
        window->show();
        QApplication::setActiveWindow(window);
        testing::processEventsFor(10);
        return *window;
    }
    static int lineHeight() { return ui::measureFixedFont().lineHeight; }
    // The middle of a row of the list, from its top.
    QPoint row(int index) const {
        return {window->list()->width() / 2, index * lineHeight() + lineHeight() / 2};
    }
    // Right of every text on the row.
    QPoint edge(int index) const { return {window->list()->width() - 2, row(index).y()}; }
    QImage shown() const { return window->list()->grab().toImage(); }
    // Whether any pixel of the row is drawn in the colour.
    bool rowHas(const QImage& image, int index, Rgb colour) const {
        const QColor wanted = ui::toQColor(colour);
        for (int y = index * lineHeight(); y < (index + 1) * lineHeight(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == wanted)
                    return true;
        return false;
    }
    std::string order() const {
        std::string names;
        for (int i = 0; i < window->picks().count(); ++i)
            names += (i ? " " : "") + window->picks().line(i).poolName;
        return names;
    }

    Pool pool;
    ScriptedPort port;
    std::unique_ptr<AllPicksWindow> owned;
    AllPicksWindow* window = nullptr;
};

// Nine lines of 13 games, then forty of 15: as wide as the widest line and four
// characters, two rows more than the lines but at most 26, centred on the screen.
TEST_F(AllPicksWindowTest, TitleMenusAndSize) {
    for (const int games : {13, 15}) {
        SCOPED_TRACE(games);
        pool.schedule.setGamesPerWeek(Week, games);
        if (games == 15)
            for (int i = 9; i < 40; ++i)
                addPlayer(pool, "B" + std::to_string(i), homesPicks(), i);
        AllPicksWindow& w = open();
        EXPECT_EQ(w.caption(), "VARNO: Players' Picks for Week 5");
        EXPECT_EQ(w.menuItemText(all_picks_menu::ResortList), "&Resort List");
        EXPECT_EQ(w.menuItemText(all_picks_menu::Exit), "E&xit");
        EXPECT_EQ(w.menuBar()->actions().back()->text(), "&Help!");

        const ui::FixedFontMetrics font = ui::measureFixedFont();
        const int widest = 6 + 4 * games + 3; // the last stop, then "--*"
        EXPECT_NEAR(w.client()->width(), (widest + 4) * font.averageCharWidth, 2);
        EXPECT_EQ(w.rowsShown(), std::min(w.picks().count() + 2, 26));
        EXPECT_EQ(w.client()->height(), w.rowsShown() * font.lineHeight);
        auto* list = w.findChild<QAbstractScrollArea*>();
        ASSERT_NE(list, nullptr);
        const QScrollBar* bar = list->verticalScrollBar();
        EXPECT_EQ(bar->maximum(), std::max(0, w.picks().count() - 26));
        // Placed before the window system framed it, with room for a title bar that the
        // offscreen platform then does not draw.
        const QPoint off = w.frameGeometry().center() - w.screen()->availableGeometry().center();
        EXPECT_LE(std::abs(off.x()), 1);
        EXPECT_LE(std::abs(off.y()), w.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    }
}

// The dragged line follows the mouse white on black and lands on the row let go on.
TEST_F(AllPicksWindowTest, MouseDragMovesTheLine) {
    open();
    QWidget* list = window->list();
    QTest::mousePress(list, Qt::LeftButton, Qt::NoModifier, row(7));
    QTest::mouseMove(list, row(2));
    EXPECT_TRUE(window->picks().dragging());
    QImage image = shown();
    EXPECT_EQ(image.pixelColor(edge(2)), QColor(Qt::black));
    EXPECT_TRUE(rowHas(image, 2, {255, 255, 255}));
    EXPECT_EQ(image.pixelColor(edge(5)), QColor(Qt::white));
    QTest::mouseRelease(list, Qt::LeftButton, Qt::NoModifier, row(2));
    EXPECT_EQ(order(), "CONS A1 A7 A2 A3 A4 A5 A6 A8");
    image = shown();
    EXPECT_EQ(image.pixelColor(edge(2)), QColor(Qt::white));

    port.expectBeep();
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, row(0));
    EXPECT_FALSE(window->picks().dragging());
}

// The right button asks through the port; OK gathers the two in dark blue under the
// consensus's dark red line.
TEST_F(AllPicksWindowTest, RightClickGathersIdenticalPicks) {
    open();
    port.expectMessage(identicalPicksQuestion(1), Answer::Ok);
    QTest::mouseClick(window->list(), Qt::RightButton, Qt::NoModifier, row(8));
    EXPECT_EQ(order(), "CONS A8 A4 A1 A2 A3 A5 A6 A7");
    const QImage image = shown();
    EXPECT_TRUE(rowHas(image, 0, ConsensusLineColour));
    EXPECT_TRUE(rowHas(image, 1, GroupLineColour));
    EXPECT_TRUE(rowHas(image, 2, GroupLineColour));
    EXPECT_TRUE(rowHas(image, 3, OddLineColour));
    EXPECT_FALSE(rowHas(image, 3, GroupLineColour));

    window->runCommand(all_picks_menu::ResortList);
    EXPECT_EQ(order(), "CONS A1 A2 A3 A4 A5 A6 A7 A8");
    EXPECT_FALSE(rowHas(shown(), 1, GroupLineColour));
}

// Arrows select a line, Ctrl+arrows move it; the menu key checks the selected line.
TEST_F(AllPicksWindowTest, KeyboardMovesTheSelectedLine) {
    open();
    QWidget* list = window->findChild<QAbstractScrollArea*>();
    testing::pressKey(list, Qt::Key_Down);
    testing::pressKey(list, Qt::Key_Down);
    testing::pressKey(list, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(order(), "CONS A1 A3 A2 A4 A5 A6 A7 A8");
    EXPECT_EQ(window->picks().selected(), 3);
    port.expectBeep();
    testing::pressKey(list, Qt::Key_End);
    testing::pressKey(list, Qt::Key_Down, Qt::ControlModifier);
    port.expectMessage(identicalPicksQuestion(1), Answer::Cancel);
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0),
                              list->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(list, &menuKey);
    EXPECT_EQ(order(), "CONS A1 A3 A2 A4 A5 A6 A7 A8");
}

TEST_F(AllPicksWindowTest, EscapeAndExitCloseHelpShowsTopic25) {
    port.expectHelp(HelpFile::Main, 25);
    open().menuBar()->actions().back()->trigger();
    EXPECT_TRUE(window->isVisible());
    testing::pressKey(window->findChild<QAbstractScrollArea*>(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    open().chooseMenuItem(all_picks_menu::Exit);
    EXPECT_FALSE(window->isVisible());
}

// Opened from a modal dialog, the window is not blocked by it; when the dialog goes it
// passes to the dialog's parent and stays, and a later dialog takes it over.
TEST_F(AllPicksWindowTest, UsableBesideItsModalOwnerAndOutlivesIt) {
    QWidget main;
    main.show();
    auto dialog = std::make_unique<QDialog>(&main);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    testing::processEventsFor(10);
    testing::BlockedWindows blocking;
    openAllPicksWindow(dialog.get(), pool, port, Week);
    QPointer<AllPicksWindow> shown = dialog->findChild<AllPicksWindow*>();
    ASSERT_TRUE(shown);
    window = shown.data();
    testing::processEventsFor(10);
    EXPECT_FALSE(blocking.blocked(window));
    // Its questions open over it, not over the dialog, which would then come in front.
    QApplication::setActiveWindow(window);
    EXPECT_EQ(ui::QtUserPort(&main).owner(), window);
    QTest::mousePress(window->list(), Qt::LeftButton, Qt::NoModifier, row(7));
    QTest::mouseRelease(window->list(), Qt::LeftButton, Qt::NoModifier, row(2));
    EXPECT_EQ(order(), "CONS A1 A7 A2 A3 A4 A5 A6 A8");

    const QRect place = window->geometry();
    dialog->hide();
    dialog.reset();
    ASSERT_TRUE(shown);
    EXPECT_EQ(window->parentWidget(), &main);
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry(), place);
    EXPECT_EQ(order(), "CONS A1 A7 A2 A3 A4 A5 A6 A8");

    QDialog next(&main);
    next.show();
    openAllPicksWindow(&next, pool, port, Week);
    EXPECT_EQ(window->parentWidget(), &next);
    EXPECT_EQ(next.findChildren<AllPicksWindow*>().size(), 2);
}

} // namespace
} // namespace varno::entry
