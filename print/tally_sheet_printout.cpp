// SPDX-License-Identifier: MIT
#include "print/tally_sheet_printout.h"

#include <algorithm>
#include <array>

#include "core/format_text.h"
#include "core/game_record.h"
#include "core/league.h"
#include "core/player_record.h"
#include "core/pool.h"
#include "core/spread_text.h"

namespace varno::print {

namespace {

constexpr const char* FirstPageBanner = "<< TALLY SHEET >>";
constexpr const char* LaterPageBanner = "<<TALLY SHEET - page %d >>";
constexpr const char* ConsensusLabel = "CONSENSUS";
constexpr const char* FootnoteText = "*Visiting Teams as default picks";
constexpr const char* NoTiebreakerMark = "--*";
constexpr const char* FirstWeekText = "<<POOL STANDINGS HERE STARTING NEXT WEEK>>";
constexpr const char* EvenSpreadText = "evn";

// Cells 0..15 hold the games, 16 is the tiebreaker column. A league of 15 games a week
// (1995) leaves cell 15 empty; one of 16 fills it in a full week, which keeps the
// tiebreaker column, and so every column, where the 1995 sheet has it, within the page.
constexpr int Cells = 17;
constexpr int TiebreakerCell = 16;
constexpr int FirstCellColumn = 12;
constexpr int CellColumns = 4;

using CellRow = std::array<std::string, Cells>;

// "TB" heads the tiebreaker column, unless a team of the league goes by it (Tampa Bay in
// the NFL): then "PTS", the points the guesses are of.
std::string tiebreakerHeading(const League& league) {
    return league.teamIdExact("TB") == NoTeam ? "TB" : "PTS";
}

// Grid line j stands half a column left of cell j's text: column 11 1/2 + 4 j.
int gridLineX(int line, int C) {
    return (2 * FirstCellColumn - 1 + 2 * CellColumns * line) * C / 2;
}

// Every cell followed by a tab but the last, so the device's stops every four columns
// put each text at its cell.
std::string tabbedCells(const CellRow& cells) {
    // Empty cells still add their tab, which keeps the later texts in place. A text as wide as the
    // four columns would end on the next stop and push the cells after it one stop along.
    std::string text;
    for (int cell = 0; cell < Cells; ++cell) {
        if (cell > 0)
            text += '\t';
        text += cells[cell];
    }
    return text;
}

} // namespace

TallySheetPrintout::TallySheetPrintout(Pool& pool, UserPort& port, const SheetRequest& request)
    : SheetPrintout(TallySheetTitle, request.week, request.message, request.noStandings,
                    poolYearText(pool)),
      pool_(pool), port_(port) {
    collectRows();
}

// The rows keep pointers into the pool's player list, so that list must stay unchanged while the
// printout is in use. The consensus player is held back from the loop to come last, wherever it
// stands in the list.
void TallySheetPrintout::collectRows() {
    rows_.clear();
    const PlayerRecord* consensus = nullptr;
    if (pool_.players) {
        const PlayerList& list = *pool_.players;
        for (std::size_t index = 0; index < list.count(); ++index) {
            const PlayerRecord* record = list.record(index);
            if (record == nullptr)
                continue;
            if (record->isConsensus())
                consensus = record;
            else
                rows_.push_back({record, false});
        }
    }
    players_ = int(rows_.size());
    // Added even when no consensus record was found, so rows_ is never empty and there is at least
    // one grid page.
    rows_.push_back({consensus, true});

    // Starts at the row count, meaning that no row lacks a tiebreaker. The search includes the
    // consensus row when it has a record.
    firstNoTiebreaker_ = int(rows_.size());
    for (int index = 0; index < int(rows_.size()); ++index) {
        const PlayerRecord* record = rows_[index].record;
        if (record != nullptr && record->tiebreaker(week()) < 0) {
            firstNoTiebreaker_ = index;
            break;
        }
    }
}

// Week 1 has no week before it to rank, and standingsBlockText takes sheet weeks from 2 on.
bool TallySheetPrintout::blockPrinted() const {
    return week() > 1 && !noStandings();
}

DialogInfo TallySheetPrintout::getDialogInfo() {
    const int rows = int(rows_.size());
    // Rounds up, with the consensus row counted: 47 players make 48 rows and one page, 48 players
    // make 49 rows and two. gridPages_ and standingsPage_ must both be set before pageLayout is
    // called below, as it reads them.
    gridPages_ = (rows + TallyGridRowsPerPage - 1) / TallyGridRowsPerPage;
    // A small pool keeps its standings under the grid while they fit there; otherwise
    // they have the page after the last grid to themselves. From three grid pages on
    // the last grid page has room enough below its rows.
    if (gridPages_ == 1)
        standingsPage_ = players_ <= 31 || (noStandings() && players_ <= 34) ? 1 : 2;
    else if (gridPages_ == 2)
        standingsPage_ = players_ < 76 ? 2 : 3;
    else
        standingsPage_ = gridPages_;

    pageCount_ = standingsPage_;
    // The pieces are cut again on each call, since the line height they depend on belongs to the
    // device, while the block's text is kept.
    pieces_.clear();
    if (blockPrinted()) {
        // The service prepares a printout again for the preview: the standings stay.
        if (!block_)
            block_ = standingsBlockText(pool_, port_, week(), StandingsVariant::Season);
        const Rect first = sectionArea(pageLayout(standingsPage_));
        // The 4 * L() matches the sectionTop that pageLayout gives the pages after standingsPage_;
        // if the two differed, a piece could be cut too long for the room it is drawn in.
        const Rect area = tallySheetArea();
        pieces_ = splitStandingsBlock(*block_, linesBetween(first.top, first.bottom, L()),
                                      linesBetween(area.top + 4 * L(), area.bottom, L()));
        // The first piece stands on standingsPage_, which is already counted, so three pieces add
        // two pages.
        pageCount_ += std::max(0, int(pieces_.size()) - 1);
    }
    return {true, pageCount_};
}

bool TallySheetPrintout::footnoteDue(int page) const {
    // The mark is noted as the rows print, so a page's footnote covers its own rows and
    // those of the pages before it.
    return firstNoTiebreaker_ < std::min(page * TallyGridRowsPerPage, int(rows_.size()));
}

TallySheetPrintout::PageLayout TallySheetPrintout::pageLayout(int page) const {
    const Rect area = tallySheetArea();
    const int h = L() / 2;
    PageLayout layout;
    // Pages past standingsPage_ hold just a further piece of the block: the page after it gets
    // piece 1.
    if (page > standingsPage_) {
        layout.sectionTop = area.top + 4 * L();
        layout.piece = page - standingsPage_;
        return layout;
    }
    // From here `at` is the running lower edge of what has been placed, and the standings section
    // starts one line below its final value.
    int at = area.top + 2 * L();
    if (page <= gridPages_) {
        layout.firstRow = (page - 1) * TallyGridRowsPerPage;
        layout.rowCount = std::min(TallyGridRowsPerPage, int(rows_.size()) - layout.firstRow);
        layout.headerTop = at;
        layout.gridLine = at + 4 * L();
        // The same sum as `top` in printGrid, so the rows fall between the rules drawn there.
        const int gridTop = layout.gridLine + L() / 6;
        layout.rowsTop = gridTop - L() / 12 + (page <= 2 ? h / 2 : h / 3);
        // Rows are 2 * h high, not L(): a line height of 55 gives h = 27 and rows of 54 pixels.
        at = layout.rowsTop + 2 * h * layout.rowCount;
        if (page <= 2) {
            at += h / 2;
            if (footnoteDue(page)) {
                layout.footnoteY = at;
                at += h;
            }
        }
    } else if (page == 2) {
        // Reached only when there is a single grid page and the standings have page 2 to
        // themselves; the footnote is then repeated above them.
        at += L() / 2;
        if (footnoteDue(page)) {
            layout.footnoteY = at;
            at += L();
        }
    }
    if (page == standingsPage_) {
        layout.sectionTop = at + L();
        layout.piece = 0;
    }
    return layout;
}

Rect TallySheetPrintout::bottomMessageArea() const {
    const Rect area = tallySheetArea();
    return {area.left, area.bottom - inchY() / 2, area.right, area.bottom};
}

// Measuring in getDialogInfo and drawing in printStandingsSection both take their room from here,
// so a first piece on page 1 stops above the bottom message in both.
Rect TallySheetPrintout::sectionArea(const PageLayout& layout) const {
    Rect area = tallySheetArea();
    area.top = layout.sectionTop;
    if (layout.piece == 0 && standingsPage_ == 1 && !message().empty())
        area.bottom = bottomMessageArea().top;
    return area;
}

int TallySheetPrintout::weekGames() const {
    return std::min(pool_.schedule.gamesPerWeek(week()), pool_.schedule.league().slotsPerWeek);
}

int TallySheetPrintout::cellOf(int slot) const {
    const int games = weekGames();
    return slot == games - 1 && games < pool_.schedule.league().slotsPerWeek ? games : slot;
}

void TallySheetPrintout::printSheetPage(int page, const Rect&) {
    // Set before the range check, so a page outside the range still leaves a definite answer.
    hasNextPage_ = page < pageCount_;
    if (page < 1 || page > pageCount_)
        return;
    const Rect area = tallySheetArea();
    PageBanner(area, page == 1 ? FirstPageBanner : formatText(LaterPageBanner, page));
    y = area.top + 2 * L();

    const PageLayout layout = pageLayout(page);
    // Must equal the 2 * h used in pageLayout, printGrid and printRow, or the rows drift away from
    // their rules.
    const int rowHeight = 2 * (L() / 2);
    if (layout.rowCount > 0) {
        printHeaderRows(layout.headerTop);
        printGrid(layout.gridLine, layout.rowCount);
        for (int row = 0; row < layout.rowCount; ++row)
            printRow(rows_[layout.firstRow + row], layout.rowsTop + row * rowHeight);
    }
    if (layout.footnoteY >= 0)
        device().drawText(2 * C(), layout.footnoteY, FootnoteText);
    if (layout.sectionTop >= 0)
        printStandingsSection(layout);
    if (page == 1)
        SheetBottomMessage(bottomMessageArea());
}

void TallySheetPrintout::printHeaderRows(int top) {
    y = top + L();
    const bool spreads = pool_.config.pointSpreadOn;
    const int games = weekGames();
    const League& league = pool_.schedule.league();
    CellRow visitors;
    CellRow middles;
    CellRow homes;
    // A whole string: g++ 12 at -O2 takes the plain assignment of a short literal for a
    // read of uninitialised bytes.
    homes[TiebreakerCell] = tiebreakerHeading(league);
    for (int slot = 0; slot < games; ++slot) {
        const GameRecord& game = pool_.schedule.game(week(), slot);
        const int cell = cellOf(slot);
        visitors[cell] = league.teamText(game.visitor());
        homes[cell] = league.teamText(game.home());
        if (!spreads) {
            middles[cell] = "v";
            continue;
        }
        const SpreadSides sides = spreadSides(game);
        if (sides.favourite == NoTeam) {
            middles[cell] = EvenSpreadText;
            continue;
        }
        (sides.underdog == game.home() ? homes[cell] : visitors[cell]) =
            league.lowerTeamText(sides.underdog);
        middles[cell] = spreadPointsText(sides.points);
    }

    const int x = FirstCellColumn * C();
    const std::vector<int> stops{CellColumns * C()};
    device().drawTabbedText(x, y, tabbedCells(visitors), stops, x);
    // A spread starts at its cell; the "v" stands one column in, under the team names.
    const int middleColumn = FirstCellColumn + (spreads ? 0 : 1);
    for (int cell = 0; cell < Cells; ++cell) {
        if (!middles[cell].empty())
            device().drawText((middleColumn + CellColumns * cell) * C(), y + L(), middles[cell]);
    }
    device().drawTabbedText(x, y + 2 * L(), tabbedCells(homes), stops, x);
    if (spreads) {
        device().drawText(2 * C(), y, "Visitor:");
        device().drawText(2 * C(), y + L(), " Spread:");
        device().drawText(2 * C(), y + 2 * L(), "   Home:");
    } else {
        device().drawText(2 * C(), y + 2 * L(), "Players:");
    }
    y += 3 * L();
}

void TallySheetPrintout::printGrid(int lineY, int rows) {
    const Rect area = tallySheetArea();
    const int h = L() / 2;
    const auto rule = [&](int at) {
        device().moveTo(area.left, at);
        device().lineTo(area.right, at);
    };
    rule(lineY);
    const int top = lineY + L() / 6;
    rule(top);
    // The h / 3 leaves a little room below the last row; a second rule the same distance further
    // down closes the grid.
    const int bottom = top + 2 * h * rows + h / 3;
    for (int line = 0; line < Cells; ++line) {
        device().moveTo(gridLineX(line, C()), top);
        device().lineTo(gridLineX(line, C()), bottom);
    }
    // Starts at 1 because the rule at top already bounds the first row.
    for (int row = 1; row < rows; ++row)
        rule(top + 2 * h * row + h / 4);
    rule(bottom);
    rule(bottom + h / 3);
    y = top - L() / 12;
}

void TallySheetPrintout::printRow(const Row& row, int top) {
    y = top;
    const int h = L() / 2;
    CellRow cells;
    if (row.record != nullptr) {
        const WeekPicks& picks = row.record->week(week());
        const League& league = pool_.schedule.league();
        for (int slot = 0; slot < weekGames(); ++slot)
            cells[cellOf(slot)] = league.teamText(picks.picks[slot]);
        cells[TiebreakerCell] = picks.tiebreaker < 0 ? std::string(NoTiebreakerMark)
                                                     : formatText("%2d", int(picks.tiebreaker));
    }
    const std::string label = row.consensus ? ConsensusLabel : row.record->poolName();
    device().drawTextInRect({2 * C(), top, gridLineX(0, C()), top + 2 * h}, label,
                            {HAlign::Left, VAlign::Center});
    const int x = FirstCellColumn * C();
    device().drawTabbedText(x, top, tabbedCells(cells), {CellColumns * C()}, x);
    y = top + 2 * h;
}

void TallySheetPrintout::printStandingsSection(const PageLayout& layout) {
    y = layout.sectionTop;
    if (week() == 1) {
        // Centred down to the page's bottom: one short line in the middle of that room
        // stays clear of the bottom message.
        Rect area = tallySheetArea();
        area.top = layout.sectionTop;
        device().drawTextInRect(area, FirstWeekText, {HAlign::Center, VAlign::Center});
        return;
    }
    const Rect area = sectionArea(layout);
    // Without a printed block pieces_ is empty, so neither it nor block_ is read below.
    if (!blockPrinted() || layout.piece >= int(pieces_.size()))
        return;
    const BlockPiece& piece = pieces_[layout.piece];
    // A first room too small for the headings and a row is left empty; the block
    // starts on the next page.
    if (piece.count == 0 && !piece.last)
        return;
    y = drawStandingsBlock(*this, area, *block_, piece);
}

} // namespace varno::print
