// SPDX-License-Identifier: MIT
// The season chart window as Utilities' command opens it: caption, menus, place, its
// commands through the port, the chart painted to the window's size with the pens of
// the printout, and the printout in a PDF file.
#include "standings/qt/season_chart_window.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "dialogs/command_ids.h"
#include "print/print_job.h"
#include "print/recording_device.h"
#include "standings/qt/standings_windows.h"
#include "standings/qt/tests/menu_bar_text.h"
#include "standings/season_chart_drawing.h"
#include "standings/standings_menus.h"
#include "standings/tests/standings_fixture.h"
#include "testing/qt/dialog_driver.h"
#include "testing/scripted_port.h"
#include "ui/colors.h"
#include "ui/feature_windows.h"
#include "ui/print_qt_device.h"
#include "ui/print_service.h"
#include "ui/text_codec.h"

namespace varno::standings {
namespace {

using namespace fixture;
using testing::ScriptedPort;

// Fills a pool, registers the standings' windows and shows a main window, so that open() reaches
// the chart through the same registry as the program. The scripted port takes the user's place: a
// test first states the help or print call it expects, then chooses the menu item and checks
// port.done(). The paint test holds no fixed positions; it works out the layout again with
// layoutShown() and reads the grabbed pixels there. The PDF test opens no chart window and sends a
// printout straight to the print service.
class SeasonChartWindowTest : public ::testing::Test {
protected:
    // `port` is declared above `printing`, so it is already built when the initializer hands it
    // over; keep that order.
    SeasonChartWindowTest() : printing(nullptr, port) {
        chartPool(pool);
        addStandingsWindows(windows);
        main.addMenu("&File");
        main.setGeometry(40, 50, 700, 520);
        main.show();
        // Lets the show and the layout take effect first, since an opened window is placed by the
        // position and size of this client area.
        testing::processEventsFor(10);
    }
    SeasonChartWindow* open() {
        const ui::FeatureWindowContext context{&main, pool, port, printing, {}, {}};
        EXPECT_EQ(windows.open(context, {cmd::SeasonChart, 0, "Season Chart"}),
                  FeatureResult::Done);
        // Expects exactly one chart window, so a test may call open() a second time only after the
        // earlier window has really been deleted.
        const auto opened = main.findChildren<SeasonChartWindow*>();
        EXPECT_EQ(opened.size(), 1);
        testing::processEventsFor(10);
        return opened.isEmpty() ? nullptr : opened.front();
    }
    // The layout the window's paint works out, measured on an image of the client area's
    // size and resolution.
    static ChartLayout layoutShown(const SeasonChartWindow& window) {
        QImage image(window.client()->size(), QImage::Format_RGB32);
        // Dots per inch become dots per metre: 96 / 0.0254 is 3779.5, rounded to 3780. At another
        // resolution the fonts could measure differently, and the layout would no longer match the
        // window's.
        image.setDotsPerMeterX(qRound(window.client()->logicalDpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(window.client()->logicalDpiY() / 0.0254));
        QPainter painter(&image);
        ui::QtPrintDevice device(painter);
        return layOutSeasonChart(device, window.chartArea(), window.view().chart());
    }

    Pool pool;
    ScriptedPort port;
    ui::PrintService printing;
    ui::FeatureWindows windows;
    // Declared last and so destroyed first: chart windows still open are its children and go with
    // it while the pool, the port and the print service still exist.
    ui::Window main{nullptr, MainCaption};
};

TEST_F(SeasonChartWindowTest, OpensOverTheMainWindowWithItsMenus) {
    SeasonChartWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->caption(), "Season Chart");
    EXPECT_EQ(window->view().heading(), "1995 SEASON CHART THRU WEEK 4");
    EXPECT_EQ(menuBarText(*window->menuBar()), "&File: &Print(351) E&xit(24340) | &Help!");
    // A top-level window's geometry() is in screen coordinates, so the client area is mapped to
    // them before the two are compared.
    const QRect area(main.client()->mapToGlobal(QPoint(0, 0)), main.client()->size());
    EXPECT_TRUE(area.contains(window->geometry()));

    port.expectHelp(HelpFile::Main, ChartHelpTopic);
    window->chooseMenuItem(standings_menu::Help);
    EXPECT_TRUE(port.done());
}

TEST_F(SeasonChartWindowTest, PrintHandsThePortTheChartAndExitAndEscClose) {
    QPointer<SeasonChartWindow> window = open();
    ASSERT_TRUE(window);
    std::vector<std::string> printed;
    // Runs only when the Print item reaches the port, so `printed` is filled during
    // chooseMenuItem() below and read after it. The pages are prepared before they are printed.
    port.expectPrint([&](print::Printout& printout) {
        EXPECT_EQ(printout.title(), "Season Chart");
        print::RecordingDevice device;
        EXPECT_EQ(print::preparePrintout(printout, device).pageCount, 1);
        EXPECT_EQ(print::printPages(printout, device, {}), print::PrintError::None);
        EXPECT_EQ(device.pagesBegun(), 1);
        printed = device.textsOnPage(1);
        return true;
    });
    window->chooseMenuItem(standings_menu::Print);
    EXPECT_TRUE(port.done());
    for (const std::string text : {"1995 SEASON CHART THRU WEEK 4", "ANN", "BOB", "CAL"})
        EXPECT_NE(std::find(printed.begin(), printed.end(), text), printed.end()) << text;

    window->chooseMenuItem(standings_menu::Exit);
    // A deletion put off with deleteLater() waits for the event loop to take it up; sending the
    // posted event here makes it happen now, and the QPointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);

    window = open();
    ASSERT_TRUE(window);
    testing::pressKey(window, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

// The lines end where the layout of the window's present size puts them, in their own
// colours, the consensus player's broken into dashes; a resized window draws anew.
TEST_F(SeasonChartWindowTest, PaintsTheChartToItsSizeWithThePrintoutsPens) {
    SeasonChartWindow* window = open();
    ASSERT_NE(window, nullptr);
    // ANN and BOB both end on 27, so their lines meet in the point checked below. Either one's
    // colour may lie on top, hence a match with any leader colour.
    const auto isLeaderColour = [](const QColor& colour) {
        return std::any_of(LeaderColours.begin(), LeaderColours.end(),
                           [&](Rgb rgb) { return ui::toQColor(rgb) == colour; });
    };
    // The first pass only compares with 0; the second shows that the line's end has moved with the
    // window's size.
    int endBefore = 0;
    for (const QSize size : {QSize(660, 440), QSize(480, 360)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        testing::processEventsFor(20);
        const QImage shown = window->client()->grab().toImage();
        const ChartLayout layout = layoutShown(*window);
        // Equal sizes mean one image pixel to each layout unit, so the layout's coordinates can
        // index the image directly.
        ASSERT_EQ(shown.size(), window->client()->size());

        EXPECT_TRUE(isLeaderColour(shown.pixelColor(layout.x(4), layout.y(27))));
        EXPECT_EQ(shown.pixelColor(layout.x(4), layout.y(15)), ui::toQColor(OtherColours[0]));
        EXPECT_NE(layout.x(4), endBefore);
        endBefore = layout.x(4);

        // CAL's name in the legend is black (smoothed into greys), though his line is light
        // blue.
        const auto cal = std::find_if(layout.legend.begin(), layout.legend.end(),
                                      [](const LegendEntry& entry) { return entry.series == 2; });
        ASSERT_NE(cal, layout.legend.end());
        int dark = 0, coloured = 0;
        for (int y = cal->box.top; y < cal->box.bottom; ++y) {
            // Starts past the line sample, which is in the player's own colour, so that only the
            // name's pixels are counted.
            for (int x = cal->box.left + layout.sampleWidth + 1; x < cal->box.right; ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                const int high = std::max({pixel.red(), pixel.green(), pixel.blue()});
                const int low = std::min({pixel.red(), pixel.green(), pixel.blue()});
                // A grey of 90, 90, 90 is dark with no spread between its channels; a light blue
                // of 120, 120, 255 has a spread of 135 and counts as coloured.
                dark += high < 128;
                coloured += high - low > 24;
            }
        }
        EXPECT_GT(dark, 0);
        EXPECT_EQ(coloured, 0);

        // Along the second half of the consensus player's first stretch (0 to 9, clear of
        // ANN's 8 and BOB's 10 there), dashes and gaps.
        const QColor grey = ui::toQColor(ConsensusColour);
        int inked = 0, samples = 0;
        for (int x = (layout.x(0) + layout.x(1)) / 2; x < layout.x(1) - 2; ++x, ++samples) {
            // The straight line between the two points, multiplied before dividing to keep the
            // fraction: with x from 50 to 150 and y from 400 to 300, x = 100 gives 400 - 100 * 50
            // / 100 = 350. The division drops what is left over, so the rows just above and below
            // are tried too.
            const int y = layout.y(0) + (layout.y(9) - layout.y(0)) * (x - layout.x(0)) /
                                            (layout.x(1) - layout.x(0));
            bool hit = false;
            for (int dy = -1; dy <= 1; ++dy)
                hit = hit || shown.pixelColor(x, y + dy) == grey;
            inked += hit;
        }
        ASSERT_GT(samples, 20);
        // Of 60 samples more than 20 and fewer than 57 must hit: a missing line would hit none, an
        // unbroken one nearly all.
        EXPECT_GT(inked, samples / 3);
        EXPECT_LT(inked, samples * 95 / 100);
    }
}

TEST_F(SeasonChartWindowTest, ThePrintoutGoesIntoAPdfFile) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const SeasonChartView view = SeasonChartView::open(pool, {cmd::SeasonChart, 0, "Season Chart"});
    SeasonChartPrintout printout(view.caption(), view.chart(), view.heading());
    const QString path = dir.filePath(QStringLiteral("chart.pdf"));
    ASSERT_TRUE(printing.printToPdf(printout, path));

    QProcess reader;
    // The final "-" sends the text to standard output, where it is read below.
    reader.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(30000));
    const std::string text = reader.readAllStandardOutput().toStdString();
    for (const char* expected :
         {"1995 SEASON CHART THRU WEEK 4", "Leaders after week 4: ANN, BOB with 27 right", "ANN",
          "CAL", ChartConsensusName, ChartWeekAxisText})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // pdftotext ends each page with a form feed, so a second page would make the first and last
    // positions differ.
    EXPECT_EQ(text.find('\f'), text.rfind('\f')) << "one page";
}

} // namespace
} // namespace varno::standings
