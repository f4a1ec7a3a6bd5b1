// SPDX-License-Identifier: MIT
#include "picks/review.h"

#include "core/format_text.h"

namespace varno::picks {

// Turns the picks in memory and a week's games into text, once for the review dialog and once for
// the printed page. Both functions pair pick s with game s of the week, so the picks must be in
// that week's slot order. Neither changes its input.
ReviewTexts reviewTexts(const PicksFileRecord& picks, const CompanionWeek& week) {
    ReviewTexts texts;
    texts.headline =
        formatText("%s's picks (in CAPS) for Week %d:", picks.poolName.c_str(), week.week);
    texts.tiebreaker = formatText("Tiebreaker: %d", int(picks.tiebreaker));
    texts.rows = week.slotCount;
    const League& league = *week.league;
    // Slots after the last game keep their empty strings.
    for (int slot = 0; slot < week.games && slot < week.slotCount; ++slot) {
        const auto s = std::size_t(slot);
        const std::string_view pick = pickText(*picks.league, picks.picks[s]);
        // Teams are matched by text. The empty test keeps a missing pick from matching a slot
        // whose team text is empty, and a pick that matches neither team leaves both in small
        // letters.
        const bool visitorPicked = !pick.empty() && pick == week.visitorTexts[s];
        const bool homePicked = !pick.empty() && !visitorPicked && pick == week.homeTexts[s];
        texts.visitors[s] =
            visitorPicked ? week.visitorTexts[s] : league.lowerTeamText(week.visitors[s]);
        texts.homes[s] = homePicked ? week.homeTexts[s] : league.lowerTeamText(week.homes[s]);
    }
    return texts;
}

PrintedPicks printedPicks(const PicksFileRecord& picks, const CompanionWeek& week) {
    PrintedPicks printed;
    printed.title = formatText("%s's PICKS FOR WEEK %d", picks.poolName.c_str(), week.week);
    for (int slot = 0; slot < week.games && slot < week.slotCount; ++slot) {
        const auto s = std::size_t(slot);
        // Slot 9 of week 1 in 1995 with the home team picked gives "10. NYJ at MIA --> MIA".
        // Without a pick nothing follows the arrow.
        printed.games.push_back(
            formatText("%2d. %3s at %-3s --> %s", slot + 1, week.visitorTexts[s].c_str(),
                       week.homeTexts[s].c_str(),
                       std::string(pickText(*picks.league, picks.picks[s])).c_str()));
    }
    printed.tiebreaker = formatText("TIEBREAKER: %d POINTS", int(picks.tiebreaker));
    return printed;
}

} // namespace varno::picks
