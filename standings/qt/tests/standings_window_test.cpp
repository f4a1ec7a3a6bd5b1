// SPDX-License-Identifier: MIT
// The standings windows as the main window's commands open them: caption, lines, menus,
// place, look, and their commands through the port.
#include "standings/qt/standings_window.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <memory>

#include "dialogs/command_ids.h"
#include "print/print_job.h"
#include "print/recording_device.h"
#include "standings/qt/standings_windows.h"
#include "standings/qt/tests/menu_bar_text.h"
#include "standings/tests/standings_fixture.h"
#include "testing/qt/dialog_driver.h"
#include "testing/qt/ink.h"
#include "testing/scripted_port.h"
#include "ui/colors.h"
#include "ui/feature_windows.h"
#include "ui/print_service.h"
#include "ui/screen_metrics.h"
#include "ui/tab_stop_delegate.h"
#include "ui/text_codec.h"

namespace varno::standings {
namespace {

using namespace fixture;
using testing::ScriptedPort;

// Opens the windows through the registry and compares what they show with their own view, with the
// scripted port and with pixels of the grabbed client area. Box, help and print calls are stated
// on the port before the command that causes them. Standings are computed when a window opens, so
// a test changes the pool before opening the window that is to show the change. The function below
// returns the first entry of the bar that has no drop-down, which is how the tests reach Help, or
// null if each entry has one.
QAction* barCommand(const QMenuBar& bar) {
    for (QAction* action : bar.actions())
        if (!action->menu())
            return action;
    return nullptr;
}

// A main window with a menu bar of its own, shown, and the standings windows registered
// as the program registers them.
class StandingsWindowTest : public ::testing::Test {
protected:
    // `printing` is given `port`, which is declared before it and therefore already built.
    StandingsWindowTest() : printing(nullptr, port) {
        standardPool(pool);
        addStandingsWindows(windows);
        main.addMenu("&File");
        main.setGeometry(40, 50, 512, 420);
        main.show();
        testing::processEventsFor(10);
    }
    StandingsWindow* open(int command, int week, const std::string& title) {
        // Several windows can be open at once, so the new one is found as the child that was not
        // there before the command ran.
        const auto before = main.findChildren<StandingsWindow*>();
        const ui::FeatureWindowContext context{&main, pool, port, printing, {}, {}};
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns one. Callers check the pointer themselves.
        EXPECT_EQ(windows.open(context, {command, week, title}), FeatureResult::Done);
        for (StandingsWindow* window : main.findChildren<StandingsWindow*>())
            if (!before.contains(window))
                return window;
        ADD_FAILURE() << "no window opened";
        return nullptr;
    }
    StandingsWindow* openWeekly() {
        return open(cmd::WeeklyStandings, Week, "WEEKLY STANDINGS FOR WEEK 5");
    }
    // Reads the texts out of the list itself, not out of the view, so that comparing the two means
    // something.
    static std::vector<std::string> linesShown(const StandingsWindow& window) {
        std::vector<std::string> lines;
        for (int i = 0; i < window.itemCount(LinesList); ++i)
            lines.push_back(window.itemText(LinesList, i));
        return lines;
    }

    Pool pool;
    ScriptedPort port;
    ui::PrintService printing;
    ui::FeatureWindows windows;
    // Declared last and so destroyed first, taking the windows still open, its children, along
    // before the port and the pool go.
    ui::Window main{nullptr, MainCaption};
};

TEST_F(StandingsWindowTest, EachCommandOpensItsWindowOverTheMainWindowsClientArea) {
    const struct {
        int command;
        int week;
        const char* title;
        const char* menus;
        int helpTopic;
    } cases[] = {
        {cmd::WeeklyStandings, Week, "WEEKLY STANDINGS FOR WEEK 5",
         "&File: &Print(351) - E&xit(24340) | &Info: &Consensus(1301) &Winner(1302) "
         "&Tiebreaker(1303) | &Help!",
         40},
        {cmd::SeasonStandings, Week, "PARTIAL SEASON STANDINGS - WEEK 5",
         "&File: &Print(351) - E&xit(24340) | &Info: &Consensus(1301) | &Help", 50},
        {cmd::FinalStandings, 0, "VARNO FINAL SEASON STANDINGS",
         "&File: &Print(351) - E&xit(24340) | &Info: &Consensus(1301) | &Help", 50},
    };
    // The windows of earlier passes stay open, so each later pass also shows that open() picks out
    // the new one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        StandingsWindow* window = open(c.command, c.week, c.title);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->caption(), c.title);
        EXPECT_EQ(linesShown(*window), window->view().rows());
        EXPECT_EQ(window->view().lines().front(), c.title);
        // The final standings are requested with week 0, and the view reports week 17 in its
        // place.
        EXPECT_EQ(window->view().week(), c.command == cmd::FinalStandings ? 17 : Week);
        EXPECT_EQ(menuBarText(*window->menuBar()), c.menus);
        // Frame and caption on the client area: the window sits inside it, below its top.
        const QRect area(main.client()->mapToGlobal(QPoint(0, 0)), main.client()->size());
        EXPECT_TRUE(area.contains(window->geometry()));
        EXPECT_GT(window->geometry().top(), area.top());

        QAction* help = barCommand(*window->menuBar());
        ASSERT_NE(help, nullptr);
        port.expectHelp(HelpFile::Main, c.helpTopic);
        help->trigger();
        EXPECT_TRUE(port.done());
    }
}

TEST_F(StandingsWindowTest, MenuCommandsReachTheirBoxesAndThePrinter) {
    // Has to come before the window opens, as its standings are not computed again. The 20 to 20
    // score is also where the box below gets its tiebreaker of 40.
    endMonday(pool, Week, TieTeam, 20, 20);
    StandingsWindow* window = openWeekly();
    ASSERT_NE(window, nullptr);
    // 20 out of 75 is 26.7 percent, shown rounded as 27.
    port.expectMessage(Message{"Last week: 13 right\r\nSeason: 20 out of 75 (27%)",
                               "VARNO CONSENSUS", MessageIcon::Information})
        .expectMessage("There is a 2-way tie for first place.  ANN wins on the tiebreaker!",
                       MessageIcon::Information)
        .expectMessage("Tiebreaker: 40\r\n\r\nTIE 20\r\nTAB 20", MessageIcon::Information);
    // Chosen in the order in which the three boxes were stated above.
    for (int id : {standings_menu::Consensus, standings_menu::Winner, standings_menu::Tiebreaker})
        window->chooseMenuItem(id);

    std::vector<std::string> printed;
    port.expectPrint([&](print::Printout& printout) {
        EXPECT_EQ(printout.title(), "WEEKLY STANDINGS FOR WEEK 5");
        print::RecordingDevice device;
        print::preparePrintout(printout, device);
        EXPECT_EQ(print::printPages(printout, device, {}), print::PrintError::None);
        printed = device.textsOnPage(1);
        return true;
    });
    window->chooseMenuItem(standings_menu::Print);
    // Page 1 must carry exactly the list's lines, one text for each and in the same order.
    EXPECT_EQ(printed, linesShown(*window));
    EXPECT_TRUE(port.done());
}

// Each window keeps what it showed when it opened; Exit closes and frees one and leaves
// the others.
TEST_F(StandingsWindowTest, SeveralWindowsStayIndependentAndExitFreesOne) {
    // A QPointer turns null when its window is deleted, which is how the test sees below that the
    // window was freed and not just hidden.
    QPointer<StandingsWindow> before = openWeekly();
    ASSERT_TRUE(before);
    const std::vector<std::string> shownBefore = linesShown(*before);
    // Changes the pool both windows are computed from, after the first has taken its standings and
    // before the second does.
    endMonday(pool, Week, MondayHome, 27, 3);
    QPointer<StandingsWindow> after = openWeekly();
    ASSERT_TRUE(after);
    EXPECT_EQ(linesShown(*before), shownBefore);
    EXPECT_NE(linesShown(*after), shownBefore);
    // In the order of the column header: 11 for the week, 14 for the season.
    EXPECT_EQ(linesShown(*after)[4], "  1.\tANN\t11\t 14");

    before->chooseMenuItem(standings_menu::Exit);
    // Carries out the deletion that closing only posted; without it the pointer could still be set
    // at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(before);
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->isVisible());
}

// The list only scrolls, from the keyboard too; no row is ever marked.
TEST_F(StandingsWindowTest, KeysScrollTheListWithoutMarkingARow) {
    // Fifty more players, so that the list is longer than the window. Their figures run from 0 to
    // 14 and repeat: P10 gets 10, P15 gets 0 and P59 gets 14.
    for (int i = 10; i < 60; ++i)
        addPlayer(pool, "P" + std::to_string(i), {{Week, i % 15}});
    StandingsWindow* window = openWeekly();
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    testing::processEventsFor(10);
    QScrollBar* bar = window->list()->verticalScrollBar();
    // Two presses of Down must be able to reach 2 without being stopped at the end of the range.
    ASSERT_GT(bar->maximum(), 2);
    // Each step starts where the one before left the bar: 0, 1, 2, back to 1, the end, 0 again,
    // then one page down. PageDown lands on pageStep() only because Home comes just before it.
    const struct {
        int key;
        int top;
    } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2},
                 {Qt::Key_Up, 1},   {Qt::Key_End, bar->maximum()},
                 {Qt::Key_Home, 0}, {Qt::Key_PageDown, bar->pageStep()}};
    for (const auto& step : steps) {
        // The key goes to the window, not to the list, which never needs the focus to be scrolled.
        testing::pressKey(window, step.key);
        EXPECT_EQ(bar->value(), step.top) << step.key;
    }
    EXPECT_EQ(window->list()->currentItem(), nullptr);
    EXPECT_FALSE(window->list()->hasFocus());
}

// White throughout, the column header in dark blue in a strip one menu bar high, and
// below it the list in the fixed-pitch font with the columns at their tab stops.
TEST_F(StandingsWindowTest, HeaderStripAboveAFixedPitchListOnWhite) {
    StandingsWindow* window = openWeekly();
    ASSERT_NE(window, nullptr);
    testing::processEventsFor(10);
    const int strip = window->stripHeight();
    EXPECT_EQ(strip, window->menuBar()->sizeHint().height());
    QListWidget* list = window->list();
    // The list fills the client area from the strip's lower edge to the bottom, over the whole
    // width.
    EXPECT_EQ(list->geometry(),
              QRect(0, strip, window->client()->width(), window->client()->height() - strip));
    EXPECT_EQ(list->font(), ui::fixedFont());
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::NoSelection);

    const QImage shown = window->client()->grab().toImage();
    const QColor blue = ui::toQColor(HeaderColour);
    // Only pixels of exactly the header colour count, so the smoothed edges of letters are left
    // out. None may turn up below the strip, where the list draws its own header line.
    int blueInStrip = 0, blueBelow = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y) == blue)
                ++(y < strip ? blueInStrip : blueBelow);
    EXPECT_GT(blueInStrip, 0);
    EXPECT_EQ(blueBelow, 0);
    // A point near the bottom edge, halfway across, where the list's background should show.
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() - 2), QColor(Qt::white));

    const auto* tabs = dynamic_cast<const ui::TabStopDelegate*>(list->itemDelegate());
    ASSERT_NE(tabs, nullptr);
    const QFontMetrics metrics(list->font());
    const int average = metrics.averageCharWidth();
    // The stops are counted in quarters of the average character width. With an average of 8
    // pixels the pieces start at 0, 20 * 8 / 4 = 40, 108 and 180.
    EXPECT_EQ(tabs->pieceOffsets(QStringLiteral("  1.\tANN\t10\t 13"), average,
                                 [&](const QString& s) { return metrics.horizontalAdvance(s); }),
              (std::vector<int>{0, 20 * average / 4, 54 * average / 4, 90 * average / 4}));
}

// Over a narrow main window the window grows to its widest line, the winner's sentence
// of a tie, and stays on the screen: no line needs scrolling sideways.
TEST_F(StandingsWindowTest, AsWideAsItsWidestLineWithinTheScreen) {
    // Narrower than the lines, so that a window which merely covered the client area would be too
    // small.
    main.setGeometry(40, 50, 320, 420);
    testing::processEventsFor(10);
    for (const int command : {cmd::WeeklyStandings, cmd::SeasonStandings}) {
        SCOPED_TRACE(command);
        // The short title keeps the caption line from being the widest one.
        StandingsWindow* window = open(command, Week, "STANDINGS");
        ASSERT_NE(window, nullptr);
        testing::processEventsFor(10);
        const QRect screen = window->screen()->availableGeometry();
        EXPECT_GT(window->width(), 320);
        // The smaller of the two, as a window can't be asked to show more than its screen holds.
        EXPECT_GE(window->client()->width(), std::min(window->linesWidth(), screen.width()));
        EXPECT_TRUE(screen.contains(window->geometry()));
        // Where the lines are wider than the screen, a sideways range is expected, so it is
        // checked only when they fit.
        if (window->linesWidth() <= screen.width()) {
            EXPECT_EQ(window->list()->horizontalScrollBar()->maximum(), 0);
        }
        window->close();
    }
}

// The blue heading starts its pieces where the list's own header line does, and moves
// with the list when a narrowed window scrolls it sideways.
TEST_F(StandingsWindowTest, TheHeadingStandsOverItsColumnsAndScrollsWithThem) {
    StandingsWindow* window = openWeekly();
    ASSERT_NE(window, nullptr);
    // Too narrow for the columns, which gives the list the sideways range the test needs.
    window->resize(160, window->height());
    testing::processEventsFor(10);
    QListWidget* list = window->list();
    QScrollBar* across = list->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    const int headerRow = 2; // "    Player\tWeek\tSeason"
    ASSERT_EQ(window->view().rows()[headerRow], ColumnHeader);
    // Both scans get the same gap, so that the heading and the row are split into pieces alike.
    const int gap = list->fontMetrics().horizontalAdvance(QStringLiteral("0"));
    // Three characters along, "Player" still in sight.
    const int three = 3 * list->fontMetrics().averageCharWidth();
    // With a shorter range setValue() would stop early, and the second pass would not scroll by
    // the full three characters.
    ASSERT_GE(across->maximum(), three);
    for (const int scrolled : {0, three}) {
        SCOPED_TRACE(scrolled);
        across->setValue(scrolled);
        testing::processEventsFor(10);
        const QImage image = window->client()->grab().toImage();
        const std::vector<int> heading = testing::inkStarts(
            image, QRect(0, 0, image.width(), window->stripHeight()), Qt::white, gap);
        QRect row = list->visualItemRect(list->item(headerRow));
        // visualItemRect() is in the viewport's coordinates, while the image is of the client
        // area, so the row is moved over to those.
        row.moveTopLeft(list->viewport()->mapTo(window->client(), row.topLeft()));
        // Cuts the row to what can be seen: scrolled by 24 pixels, it would start 24 to the left
        // of the viewport. setLeft() leaves the right edge in place and so changes the width,
        // which is why the width is set after it.
        row.setLeft(list->viewport()->mapTo(window->client(), QPoint(0, 0)).x());
        row.setWidth(list->viewport()->width());
        const std::vector<int> below = testing::inkStarts(image, row, Qt::white, gap);
        // Two empty results would have equal sizes and pass the loop below without comparing
        // anything.
        ASSERT_FALSE(below.empty());
        ASSERT_EQ(heading.size(), below.size());
        for (std::size_t i = 0; i < below.size(); ++i)
            EXPECT_NEAR(heading[i], below[i], 1) << "piece " << i;
    }
}

} // namespace
} // namespace varno::standings
