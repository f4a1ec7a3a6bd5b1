// SPDX-License-Identifier: MIT
#pragma once
// What "REVDLG" shows and the one page "PLAYER PICKS" prints, from the picks in memory
// and the current week's games.
#include <array>
#include <string>
#include <vector>

#include "core/picks_file.h"
#include "picks/companion_schedule.h"

namespace varno::picks {

struct ReviewTexts {
    std::string headline;   // "BOB's picks (in CAPS) for Week 3:"
    std::string tiebreaker; // "Tiebreaker: 41"
    // Games 1..n at index 0..n-1: the picked team in capitals, the other in small
    // letters; both small for a game without a pick. Empty after the week's games.
    std::array<std::string, MaxSlotsPerWeek> visitors;
    std::array<std::string, MaxSlotsPerWeek> homes;
    // The dialog's rows: the most games a week of the league holds.
    int rows = CompanionSlots;
};
ReviewTexts reviewTexts(const PicksFileRecord& picks, const CompanionWeek& week);

// The printout's lines: the title, one line per game ("%2ld. %3s at %-3s --> %s") and
// the tiebreaker line.
struct PrintedPicks {
    std::string title;
    std::vector<std::string> games;
    std::string tiebreaker;
};
PrintedPicks printedPicks(const PicksFileRecord& picks, const CompanionWeek& week);

inline constexpr const char* PrintJobTitle = "PLAYER PICKS";

} // namespace varno::picks
