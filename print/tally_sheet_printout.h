// SPDX-License-Identifier: MIT
#pragma once
// The tally sheet: every player's picks of one week in a grid under the visiting teams,
// the spreads and the home teams, then the consensus row and the season standings
// through the week before.
//
// The rows (every player in list order, then the consensus row) fill grids of at most
// TallyGridRowsPerPage rows on as many pages as they need, each row printed once. The
// standings follow the last grid on its own page or, when a small pool's grid leaves too
// little room, on the page after it; a block too long for its room continues on further
// pages.
#include <optional>
#include <string>
#include <vector>

#include "print/sheet_printout.h"
#include "print/standings_block.h"

namespace varno {
struct Pool;
class PlayerRecord;
class UserPort;
} // namespace varno

namespace varno::print {

inline constexpr const char* TallySheetTitle = "Tally Sheet";
inline constexpr int TallyGridRowsPerPage = 48;

class TallySheetPrintout : public SheetPrintout {
public:
    // Reads the schedule, the players and the settings of `pool` while it prints.
    TallySheetPrintout(Pool& pool, UserPort& port, const SheetRequest& request);

    // Lays the sheet out for the device setPrintParams was given and offers every page:
    // the grid pages, the standings page and the pages a long block continues on.
    DialogInfo getDialogInfo() override;
    int pageCount() const { return pageCount_; }

protected:
    void printSheetPage(int page, const Rect& pageRect) override;

private:
    // One grid row: a player, or the consensus row (record null when the list has no
    // consensus player, which leaves its cells empty).
    struct Row {
        const PlayerRecord* record = nullptr;
        bool consensus = false;
    };

    // Where everything of one page stands, in pixels; -1 where the page has no such part.
    struct PageLayout {
        int firstRow = 0;
        int rowCount = 0; // grid rows; 0: the page has no grid
        int headerTop = -1;
        int gridLine = -1; // the first rule above the grid
        int rowsTop = -1;
        int footnoteY = -1;
        int sectionTop = -1; // the standings section (or a block's further piece)
        int piece = -1;      // the block piece drawn from sectionTop
    };

    void collectRows();
    PageLayout pageLayout(int page) const;
    bool footnoteDue(int page) const;
    bool blockPrinted() const;
    // The room of the block's piece on a page: to the page's bottom, or on page 1 to the
    // top of the bottom message.
    Rect sectionArea(const PageLayout& layout) const;
    Rect bottomMessageArea() const;
    int weekGames() const;
    // The cell of game slot g: the Monday game keeps one empty cell before it in a week
    // of fewer games than the league has slots.
    int cellOf(int slot) const;

    void printHeaderRows(int top);
    void printGrid(int lineY, int rows);
    void printRow(const Row& row, int top);
    void printStandingsSection(const PageLayout& layout);

    Pool& pool_;
    UserPort& port_;
    std::vector<Row> rows_;
    int players_ = 0;           // rows other than the consensus row
    int firstNoTiebreaker_ = 0; // index of the first row showing "--*" (rows_.size(): none)
    int gridPages_ = 1;
    int standingsPage_ = 1;
    // The season standings, built the first time the sheet is laid out.
    std::optional<StandingsBlockText> block_;
    std::vector<BlockPiece> pieces_;
    int pageCount_ = 1;
};

} // namespace varno::print
