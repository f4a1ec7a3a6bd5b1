// SPDX-License-Identifier: MIT
#include "print/standings_block.h"

#include <gtest/gtest.h>

#include <set>

#include "core/format_text.h"
#include "print/sheet_printout.h"
#include "print/tests/sheet_pool_fixture.h"
#include "testing/scripted_port.h"

namespace varno::print {
namespace {

// A sheet that prints one piece of a block per page, at the top of the pick-sheet area.
class BlockSheet : public SheetPrintout {
public:
    BlockSheet(StandingsBlockText block, std::vector<BlockPiece> pieces)
        : SheetPrintout("Block", 2, "", false, "1995"), block_(std::move(block)),
          pieces_(std::move(pieces)) {}
    DialogInfo getDialogInfo() override { return {true, int(pieces_.size())}; }
    int endY = 0;

protected:
    void printSheetPage(int page, const Rect&) override {
        endY = drawStandingsBlock(*this, pickSheetArea(), block_, pieces_[std::size_t(page - 1)]);
        hasNextPage_ = page < int(pieces_.size());
    }

private:
    StandingsBlockText block_;
    std::vector<BlockPiece> pieces_;
};

// Recording device: C = 30, L = 55; the pick-sheet area's top is 150.
constexpr int C = 30;
constexpr int L = 55;
constexpr int Top = 150;

StandingsBlockText blockOf(int lines, std::vector<std::string> winner = {"ANN wins the week!"}) {
    StandingsBlockText block;
    block.title = "POOL STANDINGS FOR WEEK NO. 3";
    for (int i = 0; i < lines; ++i)
        block.lines.push_back(formatText("%3d.\tP%03d\t%2d\t%3d", i + 1, i, 9, 30));
    block.winnerLines = std::move(winner);
    block.consensusLine = "Consensus Last week: 9 right. Season: 20 out of 28 (71%)";
    return block;
}

// Where each ranked line landed: its x and its row below the headings.
struct Placed {
    int x;
    int row;
    bool operator==(const Placed&) const = default;
};

std::vector<Placed> placedLines(const testing::PrintedSheet& printed, int page) {
    std::vector<Placed> placed;
    for (const auto& d : printed.device.drawnOnPage(page))
        if (d.op == RecordingDevice::Op::TabbedText)
            placed.push_back({d.x, (d.y - Top - 4 * L) / L});
    return placed;
}

struct ColumnCase {
    int lines;
    std::vector<Placed> expected; // in drawing order: row by row, left to right
};

class BlockColumns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(BlockColumns, RunDownTheFirstColumnThenTheSecondThenTheThird) {
    const ColumnCase& c = GetParam();
    const StandingsBlockText block = blockOf(c.lines);
    BlockSheet sheet(block, {{0, c.lines, true}});
    testing::PrintedSheet printed(sheet);
    EXPECT_EQ(placedLines(printed, 1), c.expected);

    // Each line is drawn whole with its column's stops, in sorted order down the columns.
    const int rows = (c.lines + 2) / 3;
    for (const auto& d : printed.device.drawnOnPage(1)) {
        if (d.op != RecordingDevice::Op::TabbedText)
            continue;
        const int column = d.x == 2 * C ? 0 : d.x == 28 * C ? 1 : 2;
        const int row = (d.y - Top - 4 * L) / L;
        EXPECT_EQ(d.text, block.lines[std::size_t(row + column * rows)]);
        const std::vector<std::vector<int>> stops = {
            {7 * C, 13 * C, 20 * C}, {33 * C, 39 * C, 46 * C}, {58 * C, 64 * C, 71 * C}};
        EXPECT_EQ(d.stops, stops[std::size_t(column)]);
        EXPECT_EQ(d.tabOrigin, 0);
    }
    // Winner line and consensus line follow the last row.
    const auto* winner = printed.find(1, "ANN wins the week!");
    ASSERT_NE(winner, nullptr);
    EXPECT_EQ(winner->y, Top + (4 + rows) * L);
    EXPECT_EQ(winner->x, 2 * C);
    const auto* consensus = printed.find(1, block.consensusLine);
    ASSERT_NE(consensus, nullptr);
    EXPECT_EQ(consensus->y, Top + (5 + rows) * L);
    EXPECT_EQ(sheet.endY, consensus->y);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BlockColumns,
    ::testing::Values(
        ColumnCase{7, {{60, 0}, {840, 0}, {1590, 0}, {60, 1}, {840, 1}, {60, 2}, {840, 2}}},
        ColumnCase{6, {{60, 0}, {840, 0}, {1590, 0}, {60, 1}, {840, 1}, {1590, 1}}},
        ColumnCase{1, {{60, 0}}}, ColumnCase{0, {}}));

TEST(StandingsBlock, TitleAndUnderlinedHeadingsStandOverTheColumns) {
    BlockSheet sheet(blockOf(3), {{0, 3, true}});
    testing::PrintedSheet printed(sheet);
    const auto* title = printed.find(1, "POOL STANDINGS FOR WEEK NO. 3");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->box.horizontal, HAlign::Center);
    EXPECT_EQ(title->rect.top, Top);
    const struct {
        const char* text;
        int column;
        int line;
        bool underline;
    } headings[] = {{"LAST", 12, 2, false},   {"LAST", 38, 2, false},   {"LAST", 63, 2, false},
                    {"SEASON", 18, 2, false}, {"SEASON", 69, 2, false}, {"WEEK", 12, 3, true},
                    {"WEEK", 63, 3, true},    {"TOTALS", 44, 3, true}};
    for (const auto& h : headings) {
        bool found = false;
        for (const auto& d : printed.device.drawnOnPage(1))
            if (d.text == h.text && d.x == h.column * C) {
                found = d.y == Top + h.line * L && d.font.underline == h.underline;
                break;
            }
        EXPECT_TRUE(found) << h.text << " at column " << h.column;
    }
    // The first ranked line is not underlined: the heading's font is put back.
    for (const auto& d : printed.device.drawnOnPage(1)) {
        if (d.op == RecordingDevice::Op::TabbedText) {
            EXPECT_FALSE(d.font.underline);
        }
    }
}

TEST(StandingsBlock, TwoLineWinnerMessageTakesTwoLinesBeforeTheConsensus) {
    BlockSheet sheet(blockOf(2, {"There is a 2-way tie for the week.", "ANN and BOB tie"}),
                     {{0, 2, true}});
    testing::PrintedSheet printed(sheet);
    EXPECT_EQ(printed.find(1, "There is a 2-way tie for the week.")->y, Top + 5 * L);
    EXPECT_EQ(printed.find(1, "ANN and BOB tie")->y, Top + 6 * L);
    EXPECT_EQ(sheet.endY, Top + 7 * L);
}

TEST(StandingsBlockText, WinnerAndConsensusLinesAreBrokenJoinedAndCut) {
    EXPECT_EQ(winnerBlockLines("ANN wins the week!"),
              std::vector<std::string>{"ANN wins the week!"});
    const std::string longSecond(100, 'x');
    EXPECT_EQ(
        winnerBlockLines("There is a 3-way tie for the week.\r\n" + longSecond),
        (std::vector<std::string>{"There is a 3-way tie for the week.", std::string(85, 'x')}));

    EXPECT_EQ(weeklyConsensusLine("Last week: 9 right\r\nSeason: 20 out of 28 (71%)"),
              "Consensus Last week: 9 right. Season: 20 out of 28 (71%)");
    // Broken messages are cut to 86 characters, whole ones to 85.
    EXPECT_EQ(weeklyConsensusLine("a\r\n" + std::string(100, 'b')).size(), 86u);
    EXPECT_EQ(weeklyConsensusLine(std::string(100, 'b')).size(), 85u);
    EXPECT_EQ(seasonConsensusLine("season record: " + std::string(100, 'c')).size(), 125u);

    EXPECT_EQ(standingsBlockTitle(StandingsVariant::Weekly, 4, true),
              "POOL STANDINGS FOR WEEK NO. 4");
    EXPECT_EQ(standingsBlockTitle(StandingsVariant::Season, 4, false),
              "POOL STANDINGS THRU WEEK NO. 4 (Partial)");
}

TEST(StandingsBlockText, ComesFromLastWeeksStandingsSortedByText) {
    testing::SheetPool sp;
    sp.fillWeek(1, 14);
    sp.fillWeek(2, 14, false);
    sp.addPlayers(14);
    testing::ScriptedPort port;
    const StandingsBlockText weekly =
        standingsBlockText(sp.pool, port, 2, StandingsVariant::Weekly);
    EXPECT_EQ(weekly.title, "POOL STANDINGS FOR WEEK NO. 1");
    ASSERT_EQ(weekly.lines.size(), 14u);
    EXPECT_TRUE(std::is_sorted(weekly.lines.begin(), weekly.lines.end()));
    // P014 picked 14 visitors: all right.
    EXPECT_EQ(weekly.lines.front(), "  1.\tP014\t14\t 14");
    EXPECT_EQ(weekly.winnerLines, std::vector<std::string>{"P014 wins the week!"});
    EXPECT_EQ(weekly.consensusLine.rfind("Consensus Last week: ", 0), 0u);

    // The week being printed has no results yet: the season through week 2 is partial.
    const StandingsBlockText season =
        standingsBlockText(sp.pool, port, 3, StandingsVariant::Season);
    EXPECT_EQ(season.title, "POOL STANDINGS THRU WEEK NO. 2 (Partial)");
    EXPECT_TRUE(season.winnerLines.empty());
    EXPECT_EQ(season.consensusLine.rfind("Consensus season record: ", 0), 0u);
}

TEST(StandingsBlockText, ALongTieGoesOnInTheLinesBelowWithinThePage) {
    // Fourteen players tie on the week's picks and on the tiebreaker (the Monday total
    // of 30): the names run past the 78 columns the block has.
    testing::SheetPool sp;
    sp.fillWeek(1, 14);
    sp.fillWeek(2, 14, false);
    sp.addPlayers(14);
    for (int i = 1; i <= 14; ++i) {
        WeekPicks& week = sp.player(formatText("P%03d", i)).week(1);
        for (int slot = 0; slot < 14; ++slot)
            week.picks[slot] = testing::SheetPool::visitorOf(slot);
        week.tiebreaker = 30;
    }
    testing::ScriptedPort port;
    const StandingsBlockText block = standingsBlockText(sp.pool, port, 2, StandingsVariant::Weekly);
    std::string names;
    for (int i = 1; i <= 14; ++i)
        names += formatText(i == 1 ? "P%03d" : i == 14 ? " and P%03d" : ", P%03d", i);
    const std::string whole = (names + " tie on the tiebreaker!").substr(0, 85);
    ASSERT_EQ(block.winnerLines.size(), 3u);
    EXPECT_EQ(block.winnerLines[0], "There is a 14-way tie for the week.");
    EXPECT_EQ(block.winnerLines[1] + " " + block.winnerLines[2], whole);
    for (const std::string& line : block.winnerLines)
        EXPECT_LE(line.size(), 78u) << line;
    // The consensus line follows the last of them.
    BlockSheet sheet(block, {{0, 14, true}});
    testing::PrintedSheet printed(sheet);
    EXPECT_EQ(printed.find(1, block.winnerLines[2])->y, Top + 11 * L);
    EXPECT_EQ(printed.find(1, block.consensusLine)->y, Top + 12 * L);
}

// Every line once, in order, each piece within its area; the trailer on the last piece.
void expectSoundSplit(const StandingsBlockText& block, const std::vector<BlockPiece>& pieces,
                      int firstLines, int moreLines) {
    ASSERT_FALSE(pieces.empty());
    int next = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const BlockPiece& piece = pieces[i];
        EXPECT_EQ(piece.first, next);
        EXPECT_EQ(piece.last, i + 1 == pieces.size());
        const int room = i == 0 ? firstLines : moreLines;
        const int used =
            piece.count == 0 && !piece.last
                ? 0
                : BlockHeadLines + (piece.count + 2) / 3 + (piece.last ? block.trailerLines() : 0);
        EXPECT_LE(used, room) << "piece " << i;
        if (i > 0 && !block.lines.empty()) { // a continued piece holds a ranked line
            EXPECT_GT(piece.count, 0);
        }
        next += piece.count;
    }
    EXPECT_EQ(next, int(block.lines.size()));
}

TEST(SplitStandingsBlock, ABlockThatFitsStaysWholeAndALongOneContinues) {
    const struct {
        int lines;
        int firstArea;
        int moreArea;
        int pieces;
    } cases[] = {
        {7, 9, 50, 1},    // 4 + 3 rows + 2 trailer lines: just fits
        {7, 8, 50, 2},    // one line short: 6 lines here, 1 with the trailer on the next
        {150, 20, 50, 2}, // 48 here, 102 in 34 of the next page's 46 rows
        {300, 20, 50, 3}, // 48, 138 and 114
        {120, 4, 50, 2},  // no room for a row here: nothing drawn on the first page
        {0, 5, 50, 2},    // trailer cannot fit: headings and trailer on the next page
        {60, 24, 24, 2},
    };
    for (const auto& c : cases) {
        const StandingsBlockText block = blockOf(c.lines);
        const auto pieces = splitStandingsBlock(block, c.firstArea, c.moreArea);
        EXPECT_EQ(int(pieces.size()), c.pieces) << c.lines << " lines in " << c.firstArea;
        expectSoundSplit(block, pieces, c.firstArea, c.moreArea);
    }
    // Paper too small for one row still ends.
    const auto tiny = splitStandingsBlock(blockOf(10), 2, 3);
    EXPECT_TRUE(tiny.back().last);
}

TEST(SplitStandingsBlock, EachPieceRepeatsTitleAndHeadingsInItsOwnColumns) {
    const StandingsBlockText block = blockOf(20);
    const auto pieces = splitStandingsBlock(block, 8, 11);
    // 4 rows of 3 lines on the first page, 8 with the trailer on the second.
    ASSERT_EQ(pieces, (std::vector<BlockPiece>{{0, 12, false}, {12, 8, true}}));
    BlockSheet sheet(block, pieces);
    testing::PrintedSheet printed(sheet);
    for (int page : {1, 2})
        EXPECT_TRUE(printed.hasText(page, block.title)) << page;
    EXPECT_FALSE(printed.hasText(1, block.consensusLine));
    // Page 2 starts with line 12 in its first column and runs 3 rows deep.
    const auto second = placedLines(printed, 2);
    ASSERT_EQ(second.size(), 8u);
    EXPECT_EQ(second.front(), (Placed{2 * C, 0}));
    EXPECT_EQ(printed.find(2, block.lines[14])->y, Top + 6 * L);
    EXPECT_EQ(printed.find(2, block.lines[15])->x, 28 * C);
    EXPECT_EQ(printed.find(2, block.consensusLine)->y, Top + 8 * L);
}

} // namespace
} // namespace varno::print
