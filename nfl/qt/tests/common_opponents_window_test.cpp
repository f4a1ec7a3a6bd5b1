// SPDX-License-Identifier: MIT
// The common-opponents window as the command opens it: the listing with its last game
// selected, a heading over the list's columns, the height for its lines up to 23, and
// its printout.
#include "nfl/qt/common_opponents_window.h"

#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <map>

#include "dialogs/command_ids.h"
#include "nfl/qt/tests/nfl_window_fixture.h"
#include "testing/qt/ink.h"
#include "ui/text_codec.h"

namespace varno::nfl {
namespace {

using namespace testing;

// Checks the window through its command, on small schedules written in each test. The tests
// compare the rows with a fresh search, the heading with the pixels of a row, the printout with
// the listing, and the height with the number of lines. open builds the request, caption included,
// and shownLines reads the rows back from the list widget.
class CommonOpponentsWindowTest : public NflWindowTest {
protected:
    CommonOpponentsWindow* open(TeamId first, TeamId second) {
        const std::string title = "Common Opponents of " + std::string(teamText(first)) + " and " +
                                  std::string(teamText(second));
        FeatureRequest request{cmd::CommonOpponents, 0, title, first, second};
        return NflWindowTest::open<CommonOpponentsWindow>(request);
    }
    static std::vector<std::string> shownLines(const CommonOpponentsWindow& window) {
        std::vector<std::string> lines;
        for (int i = 0; i < window.list()->count(); ++i)
            lines.push_back(ui::fromQString(window.list()->item(i)->text()));
        return lines;
    }
};

TEST_F(CommonOpponentsWindowTest, ListsTheGamesUnderAHeadingOverTheirColumns) {
    // Both teams meet NYG and WAS. The games cover a win, a tie and a game entered without a
    // result, and week 9 is entered before week 3. The five games make a listing of seven lines.
    NflSchedule games;
    games.result(1, 0, Dal, Nyg, Dal, 24, 17);
    games.result(2, 3, Nyg, Phi, TieTeam, 20, 20);
    games.game(9, 1, Phi, Nyg);
    games.result(3, 0, Dal, Was, Was, 27, 3);
    games.result(4, 2, Was, Phi, Phi, 10, 3);
    useSchedule(std::move(games));
    CommonOpponentsWindow* window = open(Dal, Phi);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->caption(), "Common Opponents of DAL and PHI");
    const std::vector<std::string> listing = CommonOpponents::find(pool.schedule, Dal, Phi).listing;
    ASSERT_EQ(listing.size(), 7u);
    EXPECT_EQ(listing[1], " 2\tNYG\tPHI\tTIE 20-20");
    EXPECT_EQ(shownLines(*window), listing);
    QListWidget* list = window->list();
    // The last game selected, not the hyphens below it.
    EXPECT_EQ(list->currentRow(), 5);
    EXPECT_TRUE(list->item(5)->isSelected());
    EXPECT_EQ(list->verticalScrollBar()->maximum(), 0) << "seven lines show whole";

    // "Vis", "Home" and "Winner/Score" start where the visitor, the home team and the
    // winner of a line do, give or take a letter's side bearing.
    const QImage image = window->client()->grab().toImage();
    // The same gap is used for the heading and the row, so both are split into columns by one
    // measure.
    const int gap = list->fontMetrics().horizontalAdvance(QStringLiteral("0"));
    const std::vector<int> heading =
        varno::testing::inkStarts(image, QRect(0, 0, image.width(), window->headingHeight()),
                                  window->client()->palette().color(QPalette::Window), gap);
    QRect row = list->visualItemRect(list->item(0));
    // visualItemRect answers in the viewport's coordinates, but the image is of the client area,
    // so the rectangle is moved there before its pixels are read.
    row.moveTopLeft(list->viewport()->mapTo(window->client(), row.topLeft()));
    const std::vector<int> line =
        varno::testing::inkStarts(image, row, list->palette().color(QPalette::Base), gap);
    // The heading has five pieces, but a row has nothing under "at". From there on the indexes
    // differ by one: heading 3 stands over piece 2 of the row, and heading 4 over piece 3.
    ASSERT_EQ(heading.size(), 5u) << "Week Vis at Home Winner/Score";
    ASSERT_GE(line.size(), 4u) << listing[0];
    EXPECT_NEAR(heading[1], line[1], 2) << "Vis over DAL";
    EXPECT_NEAR(heading[3], line[2], 2) << "Home over NYG";
    EXPECT_NEAR(heading[4], line[3], 2) << "Winner/Score over DAL 24-17";
    EXPECT_GT(heading[2], line[1]) << "at between the teams";
    EXPECT_LT(heading[2], line[2]);

    std::vector<std::string> printed = this->printed(*window, "Common Opponents");
    // Three heading lines and the seven of the listing.
    ASSERT_EQ(printed.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(printed.begin(), printed.begin() + 3),
              (std::vector<std::string>{"RECORDS OF DAL AND PHI AGAINST COMMON OPPONENTS", " ",
                                        "Wk Vis at  Home    Winner/Score"}));
    EXPECT_EQ(std::vector<std::string>(printed.begin() + 3, printed.end()), listing);

    // The expected call is set before the menu item is chosen, since choosing it is what asks for
    // help.
    port.expectHelp(HelpFile::Main, 100);
    window->chooseMenuItem(dialog_ids::Help);
}

// PHI at NYG, then DAL against NYG until the listing has `lines` lines.
NflSchedule listingOf(int lines) {
    NflSchedule games;
    games.game(1, 0, Phi, Nyg);
    // The first game and the closing line are the two lines not made here: for 30 lines the loop
    // adds 28 games. It fills 14 places a week from place 1, so i = 13 is week 1, place 14, and i
    // = 14 is week 2, place 1. Place 0 of week 1 stays with the first game.
    for (int i = 0; i < lines - 2; ++i)
        games.result(1 + i / 14, 1 + i % 14, Dal, Nyg, Nyg, 21, 14);
    return games;
}

// Up to 22 lines show whole with a row to spare; longer listings open at the height for
// 23 and scroll to their end.
TEST_F(CommonOpponentsWindowTest, GrowsWithItsLinesUpTo23) {
    std::map<int, int> heights;
    int row = 0;
    // Two counts below the limit, one row apart, and one well above it.
    for (const int lines : {21, 22, 30}) {
        SCOPED_TRACE(lines);
        useSchedule(listingOf(lines));
        CommonOpponentsWindow* window = open(Dal, Phi);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->list()->count(), lines);
        heights[lines] = window->geometry().height();
        row = window->headingHeight();
        const QScrollBar* bar = window->list()->verticalScrollBar();
        if (lines <= 22) {
            EXPECT_EQ(bar->maximum(), 0);
        } else {
            EXPECT_GT(bar->maximum(), 0);
            EXPECT_EQ(bar->value(), bar->maximum()) << "the last line in view";
        }
        // Rows count from 0 and the last one is the closing line, so with 30 lines the last game
        // is row 28.
        EXPECT_EQ(window->list()->currentRow(), lines - 2) << "the last game";
        window->close();
    }
    // One more line adds exactly one row of height. At 22 lines the spare row already brings the
    // window to its full height, so 30 lines make it no higher.
    EXPECT_EQ(heights[22] - heights[21], row);
    EXPECT_EQ(heights[30], heights[22]);
}

// DAL meets only NYG and PHI only WAS, so no opponent is shared. The listing is then a single line
// rather than empty, and that line is the current row.
TEST_F(CommonOpponentsWindowTest, NoCommonOpponentSaysNone) {
    NflSchedule games;
    games.game(1, 0, Dal, Nyg);
    games.game(1, 1, Phi, Was);
    useSchedule(std::move(games));
    CommonOpponentsWindow* window = open(Dal, Phi);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shownLines(*window), std::vector<std::string>{"None"});
    EXPECT_EQ(window->list()->currentRow(), 0);
}

TEST_F(CommonOpponentsWindowTest, EscapeAndExitClose) {
    // The first function opens a new window on request, and the second names the list, which the
    // window gives the focus when it is built.
    expectEscapeAndExitClose<CommonOpponentsWindow>(
        [this] { return open(Dal, Phi); },
        [](CommonOpponentsWindow& window) -> QWidget* { return window.list(); });
}

} // namespace
} // namespace varno::nfl
