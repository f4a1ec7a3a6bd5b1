// SPDX-License-Identifier: MIT
#include "shell/spread_method.h"

namespace varno::shell {

// An entry's position is its method number and its id is 101 plus that position, so reordering the
// table would break its match with the arithmetic in radioForMethod and the index methodFromRadios
// returns.
const SpreadMethodChoice (&spreadMethodChoices())[4] {
    // Static, because the caller gets a reference that must outlive the call.
    static const SpreadMethodChoice choices[4] = {
        {101, "Underdog",
         "Players who pick the UNDERDOG get credit for a win and players who pick the FAVORITE "
         "do not, because the FAVORITE matched but did not beat the point-spread."},
        {102, "Favorite",
         "Players who pick the FAVORITE get credit for a win and players who pick the UNDERDOG do "
         "not, because the FAVORITE matched the point-spread. (Default)"},
        {103, "Both (tie)",
         "Players who pick either team get credit for a win. The game is considered a tie "
         "because the FAVORITE matched but did not beat the point-spread."},
        {104, "Info only",
         "Players who pick the FAVORITE get credit for a win because the FAVORITE won, "
         "regardless of the point-spread. The point-spread is used for players' information on "
         "Pick and Tally Sheets but has no effect on credit for winning picks."},
    };
    return choices;
}

int radioForMethod(int method) {
    // Method 2 gives 101 + 2 = 103, "Both (tie)"; -1 or 4 gives 0, an id no entry has.
    return method >= 0 && method <= 3 ? cfgps_dlg::Underdog + method : 0;
}

int methodFromRadios(const bool (&selected)[4]) {
    // The lowest index wins: flags set at 1 and 3 give 1.
    for (int i = 0; i < 4; ++i)
        if (selected[i])
            return i;
    return -1;
}

} // namespace varno::shell
