// SPDX-License-Identifier: MIT
#include "print/tally_sheet_printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/format_text.h"
#include "print/tab_stops.h"
#include "print/tests/sheet_pool_fixture.h"
#include "testing/scripted_port.h"

namespace varno::print {
namespace {

using Drawn = RecordingDevice::Drawn;
using Op = RecordingDevice::Op;

// Recording device: C = 30, L = 55, so the grid's half line h = 27. The tally-sheet area
// runs from column 2 (60) to 8 inches (2400) and from half an inch (150) to 10 1/2 inches.
constexpr int C = 30;
constexpr int L = 55;
constexpr int H = L / 2;
constexpr int Left = 2 * C;
constexpr int Right = 2400;
constexpr int Top = 150;
constexpr int Bottom = 3150;

// The header rows: the visitors one line below top + 2 L, the spreads and the home teams
// on the lines after.
constexpr int VisitorY = Top + 3 * L;
constexpr int GridRule = VisitorY + 3 * L;
constexpr int GridTop = GridRule + L / 6;
// Rows start h/2 below the grid top, less L/12 (h/3 from page 3 on).
int rowTop(int page, int row) {
    return GridTop - L / 12 + (page <= 2 ? H / 2 : H / 3) + 2 * H * row;
}
// Below the rows of pages 1 and 2: h/2, then the footnote's line when it is due.
int footnoteY(int rows) {
    return rowTop(1, rows) + H / 2;
}

// The x each tab-separated cell of a row landed at, in columns.
std::map<int, std::string> cellsByColumn(const Drawn& d) {
    std::map<int, std::string> cells;
    const auto widthOf = [](std::string_view text) { return int(text.size()) * C; };
    for (const TabbedPiece& piece : tabbedPieces(d.text, d.x, d.stops, d.tabOrigin, 8 * C, widthOf))
        if (!piece.text.empty())
            cells[piece.x / C] = std::string(piece.text);
    return cells;
}

int cellColumn(int cell) {
    return 12 + 4 * cell;
}

bool isRowLabel(const Drawn& d) {
    return d.op == Op::TextInRect && d.rect.left == Left && d.rect.height() == 2 * H;
}
bool isRankedLine(const Drawn& d) {
    return d.op == Op::TabbedText && d.stops.size() == 3;
}

class TallySheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int week = 1; week <= 10; ++week)
            pool.fillWeek(week, 15);
        pool.pool.config.pointSpreadOn = true;
    }

    testing::PrintedSheet print(int week, bool noStandings = false, std::string message = "") {
        TallySheetPrintout sheet(pool.pool, port, {week, std::move(message), noStandings});
        testing::PrintedSheet printed(sheet);
        EXPECT_EQ(printed.result, PrintError::None);
        EXPECT_EQ(printed.info.pageCount, sheet.pageCount());
        // The job ends at the last page offered: hasNextPage agrees with the count.
        EXPECT_EQ(printed.device.pagesBegun(), sheet.pageCount());
        return printed;
    }

    // The row labels of a page, top to bottom.
    static std::vector<std::string> labels(const testing::PrintedSheet& printed, int page) {
        std::vector<std::string> found;
        for (const Drawn& d : printed.device.drawnOnPage(page))
            if (isRowLabel(d))
                found.push_back(d.text);
        return found;
    }
    // The cells of the grid row (or header row) drawn at y on a page.
    static std::map<int, std::string> rowAt(const testing::PrintedSheet& printed, int page, int y) {
        for (const Drawn& d : printed.device.drawnOnPage(page))
            if (d.op == Op::TabbedText && d.x == 12 * C && d.y == y)
                return cellsByColumn(d);
        ADD_FAILURE() << "no row at y " << y << " on page " << page;
        return {};
    }

    testing::SheetPool pool;
    testing::ScriptedPort port;
};

// How a pool's rows and standings fall on the pages.
struct SplitCase {
    int players;
    int week;
    bool noStandings;
    std::vector<int> gridRows; // per page; the pages after them hold no grid
    int standingsPage;         // 0: no standings section
    int pages;
};

class TallySplit : public TallySheetTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(TallySplit, EveryRowOnceAndTheStandingsOnceWithinThePage) {
    const SplitCase& c = GetParam();
    pool.addPlayers(c.players);
    const auto printed = print(c.week, c.noStandings);
    EXPECT_EQ(printed.info.pageCount, c.pages);

    // Rows in list order, at most 48 a page, the consensus row once and last.
    std::vector<std::string> all;
    for (int page = 1; page <= c.pages; ++page) {
        const std::vector<std::string> onPage = labels(printed, page);
        const int expected = page <= int(c.gridRows.size()) ? c.gridRows[page - 1] : 0;
        EXPECT_EQ(int(onPage.size()), expected) << "page " << page;
        int row = 0;
        for (const Drawn& d : printed.device.drawnOnPage(page)) {
            if (isRowLabel(d)) {
                EXPECT_EQ(d.rect.top, rowTop(page, row++)) << d.text;
            }
        }
        all.insert(all.end(), onPage.begin(), onPage.end());
    }
    ASSERT_EQ(int(all.size()), c.players + 1);
    for (int i = 0; i < c.players; ++i)
        EXPECT_EQ(all[i], formatText("P%03d", i + 1));
    EXPECT_EQ(all.back(), "CONSENSUS");

    // Banners: page 1's own, then the numbered ones.
    EXPECT_TRUE(printed.hasText(1, "<< TALLY SHEET >>"));
    for (int page = 2; page <= c.pages; ++page)
        EXPECT_TRUE(printed.hasText(page, formatText("<<TALLY SHEET - page %d >>", page)));

    // The standings: the week-1 line or the block's ranked lines, each once, on the
    // standings page and the pages the block continues on.
    const std::string firstWeek = "<<POOL STANDINGS HERE STARTING NEXT WEEK>>";
    const std::string title = formatText("POOL STANDINGS THRU WEEK NO. %d", c.week - 1);
    std::multiset<std::string> ranked;
    for (int page = 1; page <= c.pages; ++page) {
        const bool section = c.standingsPage > 0 && page >= c.standingsPage;
        EXPECT_EQ(printed.hasText(page, firstWeek), section && c.week == 1) << "page " << page;
        EXPECT_EQ(printed.hasText(page, title), section && c.week > 1) << "page " << page;
        for (const Drawn& d : printed.device.drawnOnPage(page))
            if (isRankedLine(d))
                ranked.insert(d.text);
    }
    const bool block = c.standingsPage > 0 && c.week > 1;
    EXPECT_EQ(int(ranked.size()), block ? c.players : 0);
    EXPECT_EQ(std::set<std::string>(ranked.begin(), ranked.end()).size(), ranked.size());
    int consensusLines = 0;
    for (const Drawn& d : printed.device.drawn())
        consensusLines += d.text.rfind("Consensus ", 0) == 0;
    EXPECT_EQ(consensusLines, block ? 1 : 0);

    // Every player guessed a tiebreaker: no footnote anywhere.
    for (const Drawn& d : printed.device.drawn())
        EXPECT_NE(d.text, "*Visiting Teams as default picks");

    // Nothing below the page rectangle's bottom.
    for (const Drawn& d : printed.device.drawn()) {
        if (d.op == Op::MoveTo || d.op == Op::LineTo) {
            EXPECT_LE(d.y, Bottom) << "line on page " << d.page;
        } else if (d.op == Op::TextInRect) {
            EXPECT_LE(d.rect.bottom, Bottom) << d.text;
        } else {
            EXPECT_LE(d.y + L, Bottom) << d.text << " on page " << d.page;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pools, TallySplit,
    ::testing::Values(
        // 21 rows with the standings below them; in week 1 the line in their place.
        SplitCase{20, 10, false, {21}, 1, 1}, SplitCase{20, 1, false, {21}, 1, 1},
        // 32 players: the standings have page 2 to themselves.
        SplitCase{32, 10, false, {33}, 2, 2},
        // Suppressed standings leave room for 33 and 34 players on one page.
        SplitCase{33, 10, true, {34}, 0, 1}, SplitCase{34, 10, true, {35}, 0, 1},
        // From 35 on page 2 is offered too: only its banner, or in week 1 the line.
        SplitCase{35, 10, true, {36}, 0, 2}, SplitCase{35, 1, true, {36}, 2, 2},
        // A full first grid; 48 players put the consensus row alone on page 2.
        SplitCase{47, 10, false, {48}, 2, 2}, SplitCase{48, 10, false, {48, 1}, 2, 2},
        // 75: the block starts under page 2's grid and ends on page 3; 76 moves it there.
        SplitCase{75, 10, false, {48, 28}, 2, 3}, SplitCase{76, 10, false, {48, 29}, 3, 3},
        SplitCase{96, 10, false, {48, 48, 1}, 3, 3},
        // Full rosters and beyond: nobody drops off, the block continues on a new page.
        SplitCase{150, 10, false, {48, 48, 48, 7}, 4, 5},
        SplitCase{200, 10, false, {48, 48, 48, 48, 9}, 5, 6}),
    [](const ::testing::TestParamInfo<SplitCase>& param) {
        const SplitCase& c = param.param;
        return formatText("Players%dWeek%d%s", c.players, c.week,
                          c.noStandings ? "NoStandings" : "");
    });

TEST_F(TallySheetTest, TwentyPlayersGridStandsAtItsLines) {
    pool.addPlayers(20);
    const auto printed = print(10);
    const int rows = 21;

    // Header rows and labels.
    const auto visitors = rowAt(printed, 1, VisitorY);
    EXPECT_EQ(visitors.at(cellColumn(0)), "ATL");
    EXPECT_EQ(visitors.at(cellColumn(14)), "TAB");
    const auto homes = rowAt(printed, 1, VisitorY + 2 * L);
    EXPECT_EQ(homes.at(cellColumn(0)), "AZ");
    EXPECT_EQ(homes.at(cellColumn(16)), "TB");
    for (const auto& [text, line] : {std::pair{"Visitor:", 0}, {" Spread:", 1}, {"   Home:", 2}}) {
        const Drawn* label = printed.find(1, text);
        ASSERT_NE(label, nullptr) << text;
        EXPECT_EQ(label->x, Left);
        EXPECT_EQ(label->y, VisitorY + line * L);
    }

    // Rules: two above the grid, one between each pair of rows, two closing ones; the
    // 17 cell lines run from the grid top to the first closing rule.
    std::vector<int> rules;
    std::vector<int> cellLines;
    const auto drawn = printed.device.drawnOnPage(1);
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i) {
        if (drawn[i].op != Op::MoveTo)
            continue;
        const Drawn& from = drawn[i];
        const Drawn& to = drawn[i + 1];
        if (from.y == to.y) {
            EXPECT_EQ(from.x, Left);
            EXPECT_EQ(to.x, Right);
            rules.push_back(from.y);
        } else {
            EXPECT_EQ(from.x, to.x);
            EXPECT_EQ(from.y, GridTop);
            EXPECT_EQ(to.y, GridTop + 2 * H * rows + H / 3);
            cellLines.push_back(from.x);
        }
    }
    std::vector<int> expectedRules{GridRule, GridTop};
    for (int i = 1; i < rows; ++i)
        expectedRules.push_back(GridTop + 2 * H * i + H / 4);
    expectedRules.push_back(GridTop + 2 * H * rows + H / 3);
    expectedRules.push_back(GridTop + 2 * H * rows + 2 * (H / 3));
    EXPECT_EQ(rules, expectedRules);
    ASSERT_EQ(cellLines.size(), 17u);
    for (int j = 0; j < 17; ++j)
        EXPECT_EQ(cellLines[j], (23 + 8 * j) * C / 2); // column 11 1/2 + 4 j

    // Each row's label is centred in its band at column 2; its cells start at column 12
    // with a stop every four columns.
    const Drawn* first = printed.find(1, "P001");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->rect, (Rect{Left, rowTop(1, 0), 345, rowTop(1, 0) + 2 * H}));
    EXPECT_EQ(first->box.vertical, VAlign::Center);
    EXPECT_EQ(printed.find(1, "CONSENSUS")->rect.top, rowTop(1, 20));
    for (const Drawn& d : drawn) {
        if (d.op == Op::TabbedText && d.x == 12 * C) {
            EXPECT_EQ(d.stops, std::vector<int>{4 * C});
        }
    }

    // The block starts L below the rows' closing half line.
    const Drawn* title = printed.find(1, "POOL STANDINGS THRU WEEK NO. 9");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->rect.top, rowTop(1, rows) + H / 2 + L);
}

TEST_F(TallySheetTest, FirstWeekLineIsCentredBelowTheGrid) {
    pool.addPlayers(20);
    const auto printed = print(1, true);
    const Drawn* line = printed.find(1, "<<POOL STANDINGS HERE STARTING NEXT WEEK>>");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->rect, (Rect{Left, rowTop(1, 21) + H / 2 + L, Right, Bottom}));
    EXPECT_EQ(line->box.horizontal, HAlign::Center);
    EXPECT_EQ(line->box.vertical, VAlign::Center);
}

TEST_F(TallySheetTest, PlayerRowsShowThePicksTheTiebreakerAndTie) {
    pool.addPlayers(3);
    PlayerRecord& player = pool.player("P002");
    player.week(10).picks[4] = TieTeam;
    player.week(10).picks[5] = NoTeam;
    player.week(10).tiebreaker = 7;
    const auto printed = print(10);
    const auto row = rowAt(printed, 1, rowTop(1, 1));
    EXPECT_EQ(row.at(cellColumn(0)), "ATL"); // the visitor of slot 0
    EXPECT_EQ(row.at(cellColumn(2)), "CIN"); // the home team of slot 2
    EXPECT_EQ(row.at(cellColumn(4)), "TIE");
    EXPECT_EQ(row.count(cellColumn(5)), 0u); // no pick, empty cell
    EXPECT_EQ(row.at(cellColumn(16)), " 7"); // "%2d" in column 76
    EXPECT_EQ(row.count(cellColumn(15)), 0u);

    // The consensus row shows the consensus player's picks and guess.
    const PlayerRecord& consensus = pool.player("CONS");
    const auto consensusRow = rowAt(printed, 1, rowTop(1, 3));
    EXPECT_EQ(consensusRow.at(cellColumn(0)), league1995().teamText(consensus.week(10).picks[0]));
    EXPECT_EQ(consensusRow.at(cellColumn(16)),
              formatText("%2d", int(consensus.week(10).tiebreaker)));
}

// Where a missing tiebreaker is and which pages carry the footnote.
struct FootnoteCase {
    int players;
    const char* without; // the player with no tiebreaker
    std::vector<int> footnotePages;
};

class TallyFootnote : public TallySheetTest, public ::testing::WithParamInterface<FootnoteCase> {};

TEST_P(TallyFootnote, NoTiebreakerShowsTheMarkAndTheFootnoteFollows) {
    const FootnoteCase& c = GetParam();
    pool.addPlayers(c.players);
    pool.player(c.without).week(10).tiebreaker = -1;
    const auto printed = print(10, true);
    int marks = 0;
    for (int page = 1; page <= printed.info.pageCount; ++page) {
        const std::vector<std::string> rows = labels(printed, page);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i] != c.without)
                continue;
            ++marks;
            EXPECT_EQ(rowAt(printed, page, rowTop(page, int(i))).at(76), "--*");
        }
        const Drawn* footnote = printed.find(page, "*Visiting Teams as default picks");
        const bool due = std::count(c.footnotePages.begin(), c.footnotePages.end(), page) > 0;
        ASSERT_EQ(footnote != nullptr, due) << "page " << page;
        if (footnote != nullptr && !rows.empty()) {
            EXPECT_EQ(footnote->x, Left);
            EXPECT_EQ(footnote->y, footnoteY(int(rows.size())));
        }
    }
    EXPECT_EQ(marks, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TallyFootnote,
    ::testing::Values(FootnoteCase{20, "P007", {1}},
                      // Page 2 repeats it, even with nothing but its banner above.
                      FootnoteCase{35, "P007", {1, 2}},
                      // A mark on page 2 leaves page 1 without it; page 3 never has one.
                      FootnoteCase{100, "P060", {2}}, FootnoteCase{100, "P007", {1, 2}}));

TEST_F(TallySheetTest, SecondPageFootnoteWithoutGridStandsHalfALineBelowTheBanner) {
    pool.addPlayers(35);
    pool.player("P001").week(10).tiebreaker = -1;
    const auto printed = print(10, true);
    const Drawn* footnote = printed.find(2, "*Visiting Teams as default picks");
    ASSERT_NE(footnote, nullptr);
    EXPECT_EQ(footnote->y, Top + 2 * L + L / 2);
}

// A spread and how its game heads the grid.
struct SpreadCase {
    double spread;
    const char* visitor;
    const char* middle;
    const char* home;
};

TEST_F(TallySheetTest, SpreadsHeadTheGridWithTheUnderdogInLowerCase) {
    const SpreadCase cases[] = {
        {0.0, "ATL", "evn", "AZ"},      // no favourite: both in capitals
        {3.5, "BUF", "3\xBD", "car"},   // the visitor favoured
        {103.5, "chi", "3\xBD", "CIN"}, // the home team favoured by 3 1/2
        {107.0, "cle", "7", "DAL"},
    };
    for (int slot = 0; slot < 4; ++slot)
        pool.pool.schedule.game(10, slot).setSpread(cases[slot].spread);
    pool.addPlayers(2);
    const auto printed = print(10);
    const auto visitors = rowAt(printed, 1, VisitorY);
    const auto homes = rowAt(printed, 1, VisitorY + 2 * L);
    const std::vector<Drawn> onPage = printed.device.drawnOnPage(1);
    for (int slot = 0; slot < 4; ++slot) {
        const SpreadCase& c = cases[slot];
        EXPECT_EQ(visitors.at(cellColumn(slot)), c.visitor) << c.spread;
        EXPECT_EQ(homes.at(cellColumn(slot)), c.home) << c.spread;
        const Drawn* middle = nullptr;
        for (const Drawn& d : onPage)
            if (d.op == Op::Text && d.y == VisitorY + L && d.x == cellColumn(slot) * C)
                middle = &d;
        ASSERT_NE(middle, nullptr) << c.spread;
        EXPECT_EQ(middle->text, c.middle);
    }
}

TEST_F(TallySheetTest, SpreadsOffShowVMarksAndThePlayersLabel) {
    pool.pool.config.pointSpreadOn = false;
    pool.pool.schedule.game(10, 0).setSpread(103.5);
    pool.addPlayers(2);
    const auto printed = print(10);
    EXPECT_EQ(rowAt(printed, 1, VisitorY).at(cellColumn(0)), "ATL");
    std::vector<int> marks;
    for (const Drawn& d : printed.device.drawnOnPage(1)) {
        if (d.op == Op::Text && d.y == VisitorY + L) {
            EXPECT_EQ(d.text, "v");
            marks.push_back(d.x / C);
        }
    }
    std::vector<int> expected;
    for (int cell = 0; cell < 15; ++cell)
        expected.push_back(cellColumn(cell) + 1);
    EXPECT_EQ(marks, expected);
    const Drawn* label = printed.find(1, "Players:");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->y, VisitorY + 2 * L);
    for (const char* text : {"Visitor:", " Spread:", "   Home:"})
        EXPECT_FALSE(printed.hasText(1, text)) << text;
}

// In a week shorter than the league's slots the Monday game keeps one empty cell before
// it; a full week fills the cells from the left.
struct MondayCase {
    const League* league;
    int games;
    int mondayCell;
    int emptyCell;       // -1: none before it
    const char* heading; // the tiebreaker column's: "TB" unless a team goes by it
};

class TallyMonday : public TallySheetTest, public ::testing::WithParamInterface<MondayCase> {};

TEST_P(TallyMonday, MondayGameTakesItsCell) {
    const MondayCase& c = GetParam();
    const League& league = *c.league;
    pool.reset(league);
    pool.fillWeek(10, c.games);
    pool.pool.config.pointSpreadOn = false;
    // Player i picks the visitors of the slots below i % (games + 1): player G all of them.
    pool.addPlayers(16);
    const auto printed = print(10);
    const auto teamOf = [&](TeamId id) { return std::string(league.teamText(id)); };
    const std::string mondayVisitor = teamOf(testing::SheetPool::visitorOf(c.games - 1, league));
    const std::string mondayHome = teamOf(testing::SheetPool::homeOf(c.games - 1, league));
    const auto visitors = rowAt(printed, 1, VisitorY);
    const auto homes = rowAt(printed, 1, VisitorY + 2 * L);
    EXPECT_EQ(visitors.at(cellColumn(c.mondayCell)), mondayVisitor);
    EXPECT_EQ(homes.at(cellColumn(c.mondayCell)), mondayHome);
    const auto row = rowAt(printed, 1, rowTop(1, c.games - 1));
    EXPECT_EQ(row.at(cellColumn(c.mondayCell)), mondayVisitor);
    if (c.emptyCell >= 0) {
        EXPECT_EQ(visitors.count(cellColumn(c.emptyCell)), 0u);
        EXPECT_EQ(homes.count(cellColumn(c.emptyCell)), 0u);
        EXPECT_EQ(row.count(cellColumn(c.emptyCell)), 0u);
    }
    // The games before it fill the cells from the left.
    EXPECT_EQ(visitors.at(cellColumn(c.games - 2)),
              teamOf(testing::SheetPool::visitorOf(c.games - 2, league)));
    int marks = 0;
    for (const Drawn& d : printed.device.drawnOnPage(1))
        marks += d.op == Op::Text && d.text == "v";
    EXPECT_EQ(marks, c.games);
    // The tiebreaker column stays right of every game, headed "TB".
    EXPECT_EQ(homes.at(cellColumn(16)), c.heading);
    EXPECT_EQ(row.at(cellColumn(16)), formatText("%2d", 20 + c.games));
    EXPECT_EQ(visitors.rbegin()->first, cellColumn(c.mondayCell));
}

INSTANTIATE_TEST_SUITE_P(Weeks, TallyMonday,
                         ::testing::Values(MondayCase{&league1995(), 15, 14, -1, "TB"},
                                           MondayCase{&league1995(), 14, 14, 13, "TB"},
                                           MondayCase{&league1995(), 6, 6, 5, "TB"},
                                           // A full NFL week takes cell 15, the one a 1995 sheet
                                           // leaves empty; TB is Tampa Bay there.
                                           MondayCase{&leagueNfl(), 16, 15, -1, "PTS"},
                                           MondayCase{&leagueNfl(), 15, 15, 14, "PTS"},
                                           MondayCase{&leagueNfl(), 13, 13, 12, "PTS"}),
                         [](const ::testing::TestParamInfo<MondayCase>& param) {
                             const MondayCase& c = param.param;
                             return formatText(
                                 "%s%dGames",
                                 c.league->id == LeagueId::Nfl1995 ? "League1995" : "Nfl", c.games);
                         });

// A full week of each league on Letter and on A4: the last game's column, the last grid
// line and the tiebreaker column in that order, every row inside the printable width.
struct FullWeekCase {
    const char* name;
    const League* league;
    Size printable;
    int lastCell;
    const char* lastVisitor; // the last game's teams as the header prints them: the
    const char* lastHome;    // underdog in small letters
    const char* lastPick;    // a player's pick of that home team
    const char* heading;     // the tiebreaker column's
};

class TallyFullWeek : public TallySheetTest, public ::testing::WithParamInterface<FullWeekCase> {};

TEST_P(TallyFullWeek, LastGameGridLineAndTiebreakerStandInOrderWithinThePage) {
    const FullWeekCase& c = GetParam();
    pool.reset(*c.league);
    pool.fillSpreadSeason(10);
    pool.addPlayers(20);
    pool.player("P003").week(10).tiebreaker = -1;
    // The consensus row prints the consensus record's picks, the last game's too.
    const int lastSlot = c.league->slotsPerWeek - 1;
    pool.player("CONS").week(10).picks[std::size_t(lastSlot)] =
        testing::SheetPool::homeOf(lastSlot, *c.league);
    TallySheetPrintout sheet(pool.pool, port, {10, "", false});
    const testing::PrintedSheet printed(sheet, RecordingDevice(300, 300, c.printable));
    ASSERT_EQ(printed.result, PrintError::None);
    const int sheetC = sheet.C();
    const auto widthOf = [&](std::string_view text) { return int(text.size()) * sheetC; };

    // The header rows and every grid row: each tabbed row of cells, by column.
    std::vector<std::map<int, std::string>> rows;
    for (const Drawn& d : printed.device.drawnOnPage(1)) {
        if (d.op != Op::TabbedText || d.x != 12 * sheetC)
            continue;
        std::map<int, std::string> cells;
        for (const TabbedPiece& piece :
             tabbedPieces(d.text, d.x, d.stops, d.tabOrigin, 8 * sheetC, widthOf)) {
            if (piece.text.empty())
                continue;
            EXPECT_LE(piece.x + widthOf(piece.text), c.printable.width) << piece.text;
            EXPECT_LE(piece.x + widthOf(piece.text), 8 * sheet.inchX()) << piece.text;
            cells[piece.x / sheetC] = std::string(piece.text);
        }
        rows.push_back(std::move(cells));
    }
    ASSERT_EQ(rows.size(), 2u + 21u); // visitors, homes, 20 players and the consensus row
    const int lastColumn = cellColumn(c.lastCell);
    EXPECT_EQ(rows[0].at(lastColumn), c.lastVisitor);
    EXPECT_EQ(rows[1].at(lastColumn), c.lastHome);
    EXPECT_EQ(rows[1].at(cellColumn(16)), c.heading);
    EXPECT_EQ(rows[0].rbegin()->first, lastColumn);
    // P001 picks the visitor of slot 0 only; P003 gave no tiebreaker.
    EXPECT_EQ(rows[2].at(lastColumn), c.lastPick);
    EXPECT_EQ(rows[4].at(cellColumn(16)), "--*");
    EXPECT_EQ(rows.back().at(lastColumn), c.lastPick);

    // The grid's last line stands between the last game's texts and the tiebreaker.
    int lastLine = 0;
    for (const Drawn& d : printed.device.drawnOnPage(1))
        if (d.op == Op::MoveTo)
            lastLine = std::max(lastLine, d.x);
    EXPECT_EQ(lastLine, (2 * 12 - 1 + 2 * 4 * 16) * sheetC / 2);
    EXPECT_LE((lastColumn + 3) * sheetC, lastLine);
    EXPECT_LT(lastLine, cellColumn(16) * sheetC);
}

// Letter's printable area holds the sheet as laid out; A4's is narrower than eight
// inches, and the sheet is drawn smaller.
constexpr Size LetterArea{2466, 3216};
constexpr Size A4Area{2396, 3425};

INSTANTIATE_TEST_SUITE_P(
    Leagues, TallyFullWeek,
    ::testing::Values(
        FullWeekCase{"League1995Letter", &league1995(), LetterArea, 14, "tab", "WAS", "WAS", "TB"},
        FullWeekCase{"League1995A4", &league1995(), A4Area, 14, "tab", "WAS", "WAS", "TB"},
        // TEN is 32 and WAS 33 in the NFL; TB is Tampa Bay.
        FullWeekCase{"NflLetter", &leagueNfl(), LetterArea, 15, "TEN", "was", "WAS", "PTS"},
        FullWeekCase{"NflA4", &leagueNfl(), A4Area, 15, "TEN", "was", "WAS", "PTS"}),
    [](const ::testing::TestParamInfo<FullWeekCase>& param) {
        return std::string(param.param.name);
    });

TEST_F(TallySheetTest, OnlyTheConsensusRecordItselfIsLeftOutOfThePlayers) {
    pool.addPlayers(3);
    auto consu = std::make_unique<PlayerRecord>("CONSU", true);
    consu->week(10).tiebreaker = 41;
    pool.players().insert(std::move(consu));
    const auto printed = print(10);
    EXPECT_EQ(labels(printed, 1),
              (std::vector<std::string>{"CONSU", "P001", "P002", "P003", "CONSENSUS"}));
    EXPECT_EQ(rowAt(printed, 1, rowTop(1, 0)).at(76), "41");
}

// A message on page 1 takes the last half inch: the block stops above it and continues.
TEST_F(TallySheetTest, BlockOnPageOneStaysAboveTheBottomMessage) {
    pool.addPlayers(30);
    EXPECT_EQ(print(10).info.pageCount, 1);

    const auto printed = print(10, false, "Pay up by Friday");
    ASSERT_EQ(printed.info.pageCount, 2);
    const Drawn* message = printed.find(1, "Pay up by Friday");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->rect, (Rect{Left, Bottom - 150, Right, Bottom}));
    int ranked = 0;
    for (const Drawn& d : printed.device.drawnOnPage(1)) {
        if (isRankedLine(d)) {
            ++ranked;
            EXPECT_LE(d.y + L, message->rect.top);
        }
    }
    EXPECT_GT(ranked, 0);
    EXPECT_FALSE(printed.hasText(2, "Pay up by Friday"));
}

TEST_F(TallySheetTest, LongBlockContinuesOnAPageOfItsOwn) {
    pool.addPlayers(150);
    const auto printed = print(10);
    ASSERT_EQ(printed.info.pageCount, 5);
    // Page 5: its banner, then the rest of the block from top + 4 L, the consensus line
    // last; no grid.
    EXPECT_TRUE(labels(printed, 5).empty());
    const Drawn* title = printed.find(5, "POOL STANDINGS THRU WEEK NO. 9");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->rect.top, Top + 4 * L);
    EXPECT_TRUE(printed.startingWith(4, "Consensus ").empty());
    EXPECT_EQ(printed.startingWith(5, "Consensus ").size(), 1u);
}

TEST_F(TallySheetTest, PageBeyondTheCountPrintsNothing) {
    pool.addPlayers(20);
    TallySheetPrintout sheet(pool.pool, port, {10, "", false});
    RecordingDevice device;
    const DialogInfo info = preparePrintout(sheet, device);
    ASSERT_EQ(info.pageCount, 1);
    EXPECT_EQ(printPages(sheet, device, {2, 0}), PrintError::None);
    EXPECT_TRUE(device.textsOnPage(1).empty());
    EXPECT_FALSE(sheet.hasNextPage(3));
    EXPECT_EQ(device.liveFonts(), 0);
}

} // namespace
} // namespace varno::print
