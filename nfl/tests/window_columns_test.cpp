// SPDX-License-Identifier: MIT
// The NFL windows' columns in fixed-pitch fonts of every likely width: each heading word
// stands where the values of its column start.
#include "nfl/window_columns.h"

#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

#include "nfl/common_opponents.h"
#include "nfl/division_standings.h"
#include "print/tab_stops.h"

namespace varno::nfl {
namespace {

// A fixed-pitch font whose characters may be narrower than its average width says, as
// the system's often are (8 pixels said, 7.1875 drawn).
struct FontCase {
    int averageCharWidth;
    double advance;
};

void PrintTo(const FontCase& font, std::ostream* os) {
    *os << font.averageCharWidth << " wide, drawn " << font.advance;
}

ColumnFont fixedPitch(FontCase font) {
    return {font.averageCharWidth, 2 * font.averageCharWidth,
            [advance = font.advance](std::string_view text) {
                return int(std::lround(double(text.size()) * advance));
            }};
}

std::vector<std::vector<PlacedPiece>> byLine(const std::vector<PlacedPiece>& pieces) {
    std::vector<std::vector<PlacedPiece>> lines;
    for (const PlacedPiece& piece : pieces) {
        if (lines.empty() || lines.back().front().y != piece.y)
            lines.emplace_back();
        lines.back().push_back(piece);
    }
    return lines;
}

class ColumnsInFontWidth : public ::testing::TestWithParam<FontCase> {};

// The narrowest and the widest values a team line holds.
TEST_P(ColumnsInFontWidth, DivisionHeadingStandsOverEveryColumn) {
    const ColumnFont font = fixedPitch(GetParam());
    TeamRecord narrow;
    narrow.team = TeamIdFromText("NE");
    narrow.pct = " .000";
    TeamRecord wide{TeamIdFromText("WAS"), 16, 16, 16, "1.000", 999, 999, 16, 16, 16};
    const std::vector<std::string> teamLines{divisionLine(narrow), divisionLine(wide)};
    const auto lines = byLine(divisionPaneText(teamLines, font, 8 * font.lineHeight));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].front().y, font.lineHeight);
    EXPECT_EQ(lines[1].front().y, 3 * font.lineHeight);
    EXPECT_EQ(lines[2].front().y, 4 * font.lineHeight);
    for (std::size_t line = 1; line < lines.size(); ++line) {
        ASSERT_EQ(lines[line].size(), lines[0].size());
        for (std::size_t column = 0; column < lines[0].size(); ++column)
            EXPECT_EQ(lines[line][column].x, lines[0][column].x)
                << "\"" << lines[0][column].text << "\" over \"" << lines[line][column].text
                << "\"";
    }
}

TEST_P(ColumnsInFontWidth, CommonOpponentsHeadingStandsOverTheListsColumns) {
    const ColumnFont font = fixedPitch(GetParam());
    const int x = 5;
    const auto heading = commonOpponentsHeadingText(x, font);
    ASSERT_EQ(heading.size(), 5u);
    const std::vector<int> stops = stopsInPixels(CommonOpponentsListStops, font.averageCharWidth);
    for (const char* line : {"17\tDAL\tNYG\tTIE 20-20", " 1\tNE\tSF\tNo result"}) {
        const auto pieces =
            print::tabbedPieces(line, x, stops, x, 8 * font.averageCharWidth, font.widthOf);
        ASSERT_EQ(pieces.size(), 4u);
        EXPECT_EQ(heading[0].x, pieces[0].x) << "Week";
        EXPECT_EQ(heading[1].x, pieces[1].x) << "Vis";
        EXPECT_EQ(heading[3].x, pieces[2].x) << "Home";
        EXPECT_EQ(heading[4].x, pieces[3].x) << "Winner/Score";
        // "at" between the two teams, clear of the visitor's three letters.
        EXPECT_GE(heading[2].x, pieces[1].x + font.widthOf("DAL"));
        EXPECT_LE(heading[2].x + font.widthOf("at"), pieces[2].x);
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, ColumnsInFontWidth,
                         ::testing::Values(FontCase{6, 6.0}, FontCase{7, 7.0}, FontCase{8, 7.1875},
                                           FontCase{8, 8.0}, FontCase{9, 8.4}, FontCase{10, 9.6},
                                           FontCase{11, 10.8}, FontCase{12, 12.0},
                                           FontCase{13, 12.6}, FontCase{16, 14.4}));

// In the 8-pixel font the panes were laid out for, the stops are every 30 pixels.
TEST(DivisionPane, EightPixelFontKeepsThirtyPixelStops) {
    std::vector<int> xs;
    for (const PlacedPiece& piece : divisionPaneText({}, fixedPitch({8, 8.0}), 1000))
        xs.push_back(piece.x);
    EXPECT_EQ(xs, (std::vector<int>{8, 60, 90, 120, 150, 210, 240, 270}));
}

// Eight lines of 16 pixels fit from 128 pixels on; below, the heading moves to the top so
// that the fifth team still shows whole down to seven lines.
TEST(DivisionPane, ShortPaneGivesUpTheLineAboveTheHeading) {
    const ColumnFont font = fixedPitch({8, 8.0});
    ASSERT_EQ(font.lineHeight, 16);
    const std::vector<std::string> teams(TeamsPerDivision,
                                         "DAL\t 1\t 0\t 0\t1.000\t 24\t 17\t1-0-0");
    for (auto [textHeight, headingY, lastTeamY] :
         {std::tuple{1000, 16, 112}, {128, 16, 112}, {127, 0, 96}, {112, 0, 96}}) {
        const auto lines = byLine(divisionPaneText(teams, font, textHeight));
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines.front().front().y, headingY) << textHeight;
        EXPECT_EQ(lines.back().front().y, lastTeamY) << textHeight;
        EXPECT_EQ(lines[1].front().y, headingY + 2 * font.lineHeight) << textHeight;
    }
}

// The NFL's four teams a pane: seven lines fit from 112 pixels on, six from 96 with the
// heading at the top, and five from 80 with the teams right under it; the last team
// stays whole in each.
TEST(DivisionPane, ShorterStillGivesUpTheLineBelowTheHeadingToo) {
    const ColumnFont font = fixedPitch({8, 8.0});
    const std::vector<std::string> teams(4, "DAL\t 1\t 0\t 0\t1.000\t 24\t 17\t1-0-0");
    for (auto [textHeight, headingY, firstTeamY] :
         {std::tuple{112, 16, 48}, {111, 0, 32}, {96, 0, 32}, {95, 0, 16}, {80, 0, 16}}) {
        const auto lines = byLine(divisionPaneText(teams, font, textHeight));
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines.front().front().y, headingY) << textHeight;
        EXPECT_EQ(lines[1].front().y, firstTeamY) << textHeight;
        EXPECT_EQ(lines.back().front().y, firstTeamY + 3 * font.lineHeight) << textHeight;
        EXPECT_LE(lines.back().front().y + font.lineHeight, textHeight) << textHeight;
    }
}

} // namespace
} // namespace varno::nfl
