// SPDX-License-Identifier: MIT
#pragma once
// The pick sheet: the week's games with their spreads (favourites in capitals), when
// picks are due, the Monday-night tiebreaker box, the name line, and last week's pool
// standings below the games or on a page of their own.
#include <optional>
#include <string>
#include <vector>

#include "print/sheet_printout.h"
#include "print/standings_block.h"

namespace varno {
struct Pool;
class UserPort;
class GameRecord;
} // namespace varno

namespace varno::print {

inline constexpr const char* PickSheetTitle = "Pick Sheet";
// Above this many records in the players file the standings go to page 2.
inline constexpr int PickSheetPageOneRecords = 45;

// "%2ld\t%s\t%s\t%s": number, visitor, "v." or the spread text or "even", home; the
// underdog in lower case when the spreads are on.
std::string pickSheetGameLine(const GameRecord& game, int number, bool pointSpreadOn);

// "PICKS ARE DUE BY " and the due date in at most `columns` characters a line: one line
// when it fits, else broken between words (after "BY" at the latest) over as many lines
// as it takes, a word longer than a line broken where the line ends. A long date would
// otherwise run off the paper or lose its end.
std::vector<std::string> dueDateLines(const std::string& dueDate, int columns);

class PickSheetPrintout : public SheetPrintout {
public:
    // Reads the schedule, the players and the settings of `pool` while it prints; the
    // due date and time are this printing's own.
    PickSheetPrintout(Pool& pool, UserPort& port, const SheetRequest& request, std::string dueDate,
                      std::string dueTime);

    // Page 1, the standings' own page 2 when the pool is large, and a further page for
    // each piece of a standings block that does not fit.
    DialogInfo getDialogInfo() override;
    int pageCount() const { return pageCount_; }

protected:
    void printSheetPage(int page, const Rect& pageRect) override;

private:
    void printGamesPage(const Rect& area);
    void printStandingsPage(int page, const Rect& area);
    // Where the games' double rule stands on page 1.
    int doubleRuleY(const Rect& area) const;
    // The room page 1 leaves the block: below the double rule, above the name line.
    Rect lowerArea(const Rect& area) const;
    Rect blockArea(const Rect& area) const;
    Rect continuedBlockArea(const Rect& area) const;
    bool standingsWanted() const;
    bool standingsOnOwnPage() const;

    Pool& pool_;
    UserPort& port_;
    std::string dueDate_;
    std::string dueTime_;
    // Last week's standings, built the first time the sheet is laid out.
    std::optional<StandingsBlockText> block_;
    // The block's pieces; the first on page 1 (or on page 2 for a large pool).
    std::vector<BlockPiece> pieces_;
    int pageCount_ = 1;
};

} // namespace varno::print
