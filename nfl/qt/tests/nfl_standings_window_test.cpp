// SPDX-License-Identifier: MIT
// The NFL standings window as the command opens it: over the whole screen, six panes at
// their places in their colours, the standings of the moment it opened, its printout.
#include "nfl/qt/nfl_standings_window.h"

#include <QFontMetrics>
#include <QImage>
#include <QScreen>

#include "dialogs/command_ids.h"
#include "nfl/qt/tests/nfl_window_fixture.h"
#include "ui/colors.h"
#include "ui/geometry.h"
#include "ui/screen_metrics.h"
#include "ui/text_codec.h"

namespace varno::nfl {
namespace {

using testing::NflWindowTest;

// Compares pixels one by one and stops at the first exact match, so a near shade does not count.
// QRect's bottom() and right() are the last row and column inside the rectangle, hence the <= in
// both loops; an empty rectangle gives false.
bool hasColour(const QImage& image, const QRect& area, QColor colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// Setting up only fills the schedule. No window exists until open() is called, so a test can still
// swap the schedule with useSchedule() first, as the eight-division test does.
class NflStandingsWindowTest : public NflWindowTest {
protected:
    // Three results and one open game. The open one, PHI against NYG in week 2, adds nothing to
    // the standings at first and gives a later test something to change while a window is showing.
    NflStandingsWindowTest() {
        using namespace testing;
        NflSchedule games;
        games.result(1, 0, Dal, Phi, Phi, 24, 17);
        games.result(1, 1, Nyg, Was, TieTeam, 13, 13);
        games.result(2, 0, Kc, Den, Kc, 31, 10);
        games.game(2, 1, Phi, Nyg); // no result yet
        useSchedule(std::move(games));
    }
    // This name hides the base class's template of the same name, so the call inside has to be
    // qualified. Null comes back, with a failure already recorded, when no new window appeared.
    DivStandWindow* open() {
        return NflWindowTest::open<DivStandWindow>(
            {cmd::NflStandings, 0, "VARNO/Win NFL Standings"});
    }
    // Works the expected places out from the client area's present size, so it holds again after a
    // resize.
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
    // The frame may fall up to four pixels short of the free area's width; the containment check
    // above keeps it from being wider.
    EXPECT_GE(window->frameGeometry().width(), area.width() - 4);
    EXPECT_EQ(window->client()->palette().color(QPalette::Window), QColor(Qt::black));

    expectPanesInPlace(*window);
    for (int d = 0; d < DivisionCount; ++d) {
        const Division& division = Divisions[std::size_t(d)];
        SCOPED_TRACE(division.title);
        DivisionWindow* pane = window->pane(d);
        EXPECT_EQ(pane->division().title, division.title);
        std::vector<std::string> lines;
        // Expected lines come from the pool's own schedule, in the order divisionList gives; the
        // literal line checked after the loop pins the text format itself.
        for (const TeamRecord& record : divisionList(pool.schedule, d))
            lines.push_back(divisionLine(record));
        EXPECT_EQ(pane->teamLines(), lines);
        // Heading and teams in the division's colour on black, under a caption strip
        // that is not black.
        const QImage image = pane->grab().toImage();
        const int caption = pane->captionHeight();
        // Everything below the caption strip: with a pane 200 high and a caption of 20, rows 20 to
        // 199.
        const QRect text(0, caption, pane->width(), pane->height() - caption);
        EXPECT_TRUE(hasColour(image, text, ui::toQColor(division.textColour)));
        EXPECT_EQ(image.pixelColor(pane->width() - 2, pane->height() - 2), QColor(Qt::black));
        EXPECT_NE(image.pixelColor(pane->width() / 2, caption / 2), QColor(Qt::black));
    }
    // PHI's 24-17 win over DAL: one win, no loss, no tie, 1.000, 24 points for, 17 against, and
    // 1-0-0 inside the division, as DAL belongs to it too.
    EXPECT_EQ(window->pane(0)->teamLines().front(), "PHI\t 1\t 0\t 0\t1.000\t 24\t 17\t1-0-0");

    // A 1024 x 768 window becomes 512 x 385. The events must run before the panes are compared
    // with the new client size.
    window->resize(window->width() / 2, window->height() / 2 + 1);
    varno::testing::processEventsFor(10);
    expectPanesInPlace(*window);
}

// An NFL pool: its eight divisions in their panes (NFC left, AFC right; East, North,
// South and West from the top), each team line in its division's ink on black and
// whole inside its pane; the printout of the four pairs.
TEST_F(NflStandingsWindowTest, AnNflPoolShowsItsEightDivisions) {
    constexpr TeamId Dal = 9, Den = 10, Kc = 16, Phi = 26, Ten = 32, Was = 33;
    testing::NflSchedule games(leagueNfl());
    games.result(1, 0, Dal, Phi, Phi, 24, 17);
    games.result(1, 15, Ten, Was, Was, 20, 13); // the week's 16th game
    games.result(18, 3, Kc, Den, TieTeam, 10, 10);
    useSchedule(std::move(games));
    DivStandWindow* window = open();
    ASSERT_NE(window, nullptr);
    const League& league = leagueNfl();
    ASSERT_EQ(window->paneCount(), 8);
    const std::span<const Division> looks = divisionLooks(league);
    const QSize client = window->client()->size();
    for (int d = 0; d < 8; ++d) {
        const LeagueDivision& division = league.divisions[std::size_t(d)];
        SCOPED_TRACE(looks[std::size_t(d)].title);
        DivisionWindow* pane = window->pane(d);
        EXPECT_EQ(pane->geometry(),
                  ui::toQRect(divisionPane(d, client.width(), client.height(), 8)));
        // NFC down the left half, AFC down the right, the conference's divisions in order.
        EXPECT_EQ(pane->x() == 0, division.conference == "NFC");
        // The height is divided first and its remainder dropped: at 770 a row is 192 high, so
        // division 5, in row 5 % 4 = 1, starts at 192.
        EXPECT_EQ(pane->y(), (d % 4) * (client.height() / 4));
        EXPECT_STREQ(pane->division().title, looks[std::size_t(d)].title);
        std::vector<std::string> lines;
        for (const TeamRecord& record : divisionList(pool.schedule, d))
            lines.push_back(divisionLine(record));
        EXPECT_EQ(pane->teamLines(), lines);
        // Teams without a game are listed too: only six teams have played, yet each division has
        // four lines.
        ASSERT_EQ(lines.size(), 4u);

        const QImage image = pane->grab().toImage();
        const int caption = pane->captionHeight();
        const QRect text(0, caption, pane->width(), pane->height() - caption);
        EXPECT_TRUE(hasColour(image, text, ui::toQColor(looks[std::size_t(d)].textColour)));
        EXPECT_EQ(image.pixelColor(pane->width() - 2, pane->height() - 2), QColor(Qt::black));
        // Heading and four teams, none cut off at the pane's foot or its right edge.
        const std::vector<PlacedPiece> placed = pane->placedText();
        // With no pieces the loop below would pass without checking anything.
        ASSERT_FALSE(placed.empty());
        const QFontMetrics metrics(ui::fixedFont());
        for (const PlacedPiece& piece : placed) {
            // A piece's y counts from below the caption, so the caption height is added before
            // comparing with the whole pane.
            EXPECT_LE(caption + piece.y + pane->lineHeight(), pane->height()) << piece.text;
            EXPECT_LE(piece.x + metrics.horizontalAdvance(ui::toQString(piece.text)), pane->width())
                << piece.text;
        }
    }
    EXPECT_EQ(window->pane(0)->teamLines().front(), "PHI\t 1\t 0\t 0\t1.000\t 24\t 17\t1-0-0");
    // Beating TEN counts in the overall record but leaves the last column at 0-0-0, since TEN is
    // in another division.
    EXPECT_EQ(window->pane(0)->teamLines()[1], "WAS\t 1\t 0\t 0\t1.000\t 20\t 13\t0-0-0");
    // A tie is worth half a win, so one tied game gives .500; KC is a division rival, so the last
    // column shows the tie as well.
    EXPECT_EQ(window->pane(7)->teamLines().front(), "DEN\t 0\t 0\t 1\t .500\t 10\t 10\t0-0-1");

    const std::vector<std::string> texts = printed(*window, "NFL Standings");
    ASSERT_EQ(texts.size(), 40u);
    EXPECT_EQ(texts, nflStandingsPrintLines(league, divisionLists(pool.schedule)));
    for (const auto& [line, nfc, afc] : {std::tuple{2, "NFC EAST", "AFC EAST"},
                                         {12, "NFC NORTH", "AFC NORTH"},
                                         {22, "NFC SOUTH", "AFC SOUTH"},
                                         {32, "NFC WEST", "AFC WEST"}}) {
        const std::string& row = texts[std::size_t(line)];
        // Column 40 parts the halves: NFC headings start before it, AFC headings after it.
        EXPECT_LT(row.find(nfc), std::size_t(40)) << row;
        EXPECT_GT(row.find(afc), std::size_t(40)) << row;
        // find() returns npos for a missing heading, which is also greater than 40, so the check
        // above cannot notice its absence.
        EXPECT_NE(row.find(afc), std::string::npos) << row;
    }
}

// What the window shows and prints is the schedule of the moment it opened.
TEST_F(NflStandingsWindowTest, PrintsTheStandingsOfItsOpening) {
    DivStandWindow* window = open();
    ASSERT_NE(window, nullptr);
    // Both copies must be taken before the schedule changes below, or there would be nothing old
    // to compare with.
    const std::vector<std::string> shown = window->pane(0)->teamLines();
    const std::vector<std::string> atOpening =
        nflStandingsPrintLines(pool.schedule.league(), divisionLists(pool.schedule));
    // Gives the open game a 20-3 PHI win. Standings worked out afresh would now have PHI at two
    // wins, 44 points for and 20 against, so a window reading the live schedule would fail the
    // comparisons below.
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
    // Each way of closing needs its own window, so the helper gets a function that opens one. Esc
    // goes to a pane, not the window itself, so the key has to work from inside a child.
    expectEscapeAndExitClose<DivStandWindow>(
        [this] { return open(); },
        [](DivStandWindow& window) -> QWidget* { return window.pane(3); });
}

} // namespace
} // namespace varno::nfl
