// SPDX-License-Identifier: MIT
// The NFL standings window as the command opens it: over the whole screen, six panes at
// their places in their colours, the standings of the moment it opened, its printout.
#include "nfl/qt/nfl_standings_window.h"

#include <QImage>
#include <QScreen>

#include "dialogs/command_ids.h"
#include "nfl/qt/tests/nfl_window_fixture.h"
#include "ui/colors.h"
#include "ui/geometry.h"

namespace varno::nfl {
namespace {

using testing::NflWindowTest;

bool hasColour(const QImage& image, const QRect& area, QColor colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

class NflStandingsWindowTest : public NflWindowTest {
protected:
    NflStandingsWindowTest() {
        using namespace testing;
        NflSchedule games;
        games.result(1, 0, Dal, Phi, Phi, 24, 17);
        games.result(1, 1, Nyg, Was, TieTeam, 13, 13);
        games.result(2, 0, Kc, Den, Kc, 31, 10);
        games.game(2, 1, Phi, Nyg); // no result yet
        useSchedule(std::move(games));
    }
    DivStandWindow* open() {
        return NflWindowTest::open<DivStandWindow>(
            {cmd::NflStandings, 0, "VARNO/Win NFL Standings"});
    }
    static void expectPanesInPlace(const DivStandWindow& window) {
        const QSize client = window.client()->size();
        for (int d = 0; d < DivisionCount; ++d) {
            const Rect pane = divisionPane(d, client.width(), client.height());
            EXPECT_EQ(window.pane(d)->geometry(), ui::toQRect(pane))
                << Divisions[std::size_t(d)].title << " in " << client.width() << " x "
                << client.height();
        }
    }
};

TEST_F(NflStandingsWindowTest, CoversTheScreenWithSixPanes) {
    DivStandWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->caption(), "VARNO/Win NFL Standings");
    const QRect area = window->screen()->availableGeometry();
    EXPECT_EQ(window->frameGeometry().topLeft(), area.topLeft());
    EXPECT_TRUE(area.contains(window->frameGeometry()));
    EXPECT_GE(window->frameGeometry().width(), area.width() - 4);
    EXPECT_EQ(window->client()->palette().color(QPalette::Window), QColor(Qt::black));

    expectPanesInPlace(*window);
    for (int d = 0; d < DivisionCount; ++d) {
        const Division& division = Divisions[std::size_t(d)];
        SCOPED_TRACE(division.title);
        DivisionWindow* pane = window->pane(d);
        EXPECT_EQ(pane->division().title, division.title);
        std::vector<std::string> lines;
        for (const TeamRecord& record : divisionList(pool.schedule, d))
            lines.push_back(divisionLine(record));
        EXPECT_EQ(pane->teamLines(), lines);
        // Heading and teams in the division's colour on black, under a caption strip
        // that is not black.
        const QImage image = pane->grab().toImage();
        const int caption = pane->captionHeight();
        const QRect text(0, caption, pane->width(), pane->height() - caption);
        EXPECT_TRUE(hasColour(image, text, ui::toQColor(division.textColour)));
        EXPECT_EQ(image.pixelColor(pane->width() - 2, pane->height() - 2), QColor(Qt::black));
        EXPECT_NE(image.pixelColor(pane->width() / 2, caption / 2), QColor(Qt::black));
    }
    EXPECT_EQ(window->pane(0)->teamLines().front(), "PHI\t 1\t 0\t 0\t1.000\t 24\t 17\t1-0-0");

    window->resize(window->width() / 2, window->height() / 2 + 1);
    varno::testing::processEventsFor(10);
    expectPanesInPlace(*window);
}

// What the window shows and prints is the schedule of the moment it opened.
TEST_F(NflStandingsWindowTest, PrintsTheStandingsOfItsOpening) {
    DivStandWindow* window = open();
    ASSERT_NE(window, nullptr);
    const std::vector<std::string> shown = window->pane(0)->teamLines();
    const std::vector<std::string> atOpening =
        nflStandingsPrintLines(pool.schedule.league(), divisionLists(pool.schedule));
    pool.schedule.game(2, 1).setWinner(testing::Phi);
    pool.schedule.game(2, 1).setWinPoints(20);
    pool.schedule.game(2, 1).setLosePoints(3);

    const std::vector<std::string> texts = printed(*window, "NFL Standings");
    ASSERT_EQ(texts.size(), 33u);
    EXPECT_EQ(texts[0], std::string(32, ' ') + "NFL STANDINGS");
    EXPECT_EQ(texts, atOpening);
    EXPECT_EQ(window->pane(0)->teamLines(), shown);

    port.expectHelp(HelpFile::Main, 95);
    window->chooseMenuItem(dialog_ids::Help);
}

TEST_F(NflStandingsWindowTest, EscapeAndExitClose) {
    expectEscapeAndExitClose<DivStandWindow>(
        [this] { return open(); },
        [](DivStandWindow& window) -> QWidget* { return window.pane(3); });
}

} // namespace
} // namespace varno::nfl
