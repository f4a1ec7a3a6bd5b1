// SPDX-License-Identifier: MIT
#pragma once
// What the who-can-still-win window lists and prints: the open games, then the players
// who can still win the week, those who can at best share it and those who are out,
// each who can with one way to it; for a week with every result in, who won it.
#include <string>
#include <vector>

#include "nfl/who_can_win.h"
#include "print/line_list_printout.h"

namespace varno::nfl {

inline constexpr const char* WhoCanWinPrintTitle = "Who Can Still Win";
// Lines are broken before this many characters; what follows is indented under the text.
inline constexpr std::size_t ListingWidth = 78;
inline constexpr std::size_t ListingIndent = 6;

struct WhoCanWinListing {
    std::vector<std::string> lines;
    // Per line: it carries on the line before it (a broken line, or a player's way to
    // win), so the two stay on one printed page.
    std::vector<bool> continued;

    // The window's lines.
    static WhoCanWinListing of(const WhoCanWin& found);
    // The printed lines: the title and a blank line, then the window's.
    static WhoCanWinListing printed(const WhoCanWin& found);
};

// The Monday totals in words: "total 36-42", "total up to 40", "total 35 or more", "any
// total", "even total 36-42" where only every other total can come, "total 3-5, 9-12"
// otherwise; empty for no totals.
std::string totalsText(const Totals& totals);

// One way to the chance in words: the open games' credits, then the Monday result.
std::string wayText(const WhoCanWin& found, const PlayerChance& chance);

// The line list printout of the listing, which keeps the lines that carry on one another
// on one page. The listing stays the caller's and must outlive the printout.
class WhoCanWinPrintout : public print::LineListPrintout {
public:
    explicit WhoCanWinPrintout(const WhoCanWinListing& listing);

protected:
    std::vector<print::PrintedLine> layOut(const print::PrintDevice& device, int left,
                                           int right) const override;

private:
    const WhoCanWinListing& listing_;
};

} // namespace varno::nfl
