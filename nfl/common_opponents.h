// SPDX-License-Identifier: MIT
#pragma once
// Two teams compared by their games against the opponents both have in the schedule:
// each team's opponents, the common ones, and the listing of the games, opponent by
// opponent.
#include <string>
#include <vector>

#include "core/schedule.h"
#include "core/teams.h"

namespace varno::nfl {

inline constexpr const char* CommonOpponentsPrintTitle = "Common Opponents";
inline constexpr int CommonOpponentsHelpTopic = 100;
// The window's heading above the list; the list's lines use the same tabs.
inline constexpr const char* CommonOpponentsHeading = "Week\tVis\tat\tHome\tWinner/Score";
// The listing's lines shown at once before the window scrolls (the heading is one more).
inline constexpr int CommonOpponentsMaxRows = 23;

struct CommonOpponents {
    // The schedule's league, whose abbreviations every text uses.
    const League* league = &league1995();
    TeamId first = NoTeam, second = NoTeam;
    // Abbreviations in byte order, each once. Only slots with two teams count: an empty
    // slot of a schedule still being entered is nobody's opponent.
    std::vector<std::string> firstOpponents, secondOpponents, common;
    // One line per game of either team against each common opponent, in schedule order,
    // then 49 hyphens; "None" when the two have no opponent in common.
    std::vector<std::string> listing;

    static CommonOpponents find(const PoolSchedule& schedule, TeamId first, TeamId second);

    // The line the window opens with selected: the last game, above the closing hyphens
    // (a row of hyphens names nothing); "None" when that is all there is.
    std::size_t openingLine() const;

    // The printed listing: its title, a line with one space, the column heading, then
    // the listing.
    std::vector<std::string> printLines() const;
};

struct WindowSize {
    int width = 0, height = 0;
};

// The listing window's outer size: 50 average characters and a scroll bar wide; two
// caption heights (title and menu bar) high, and a line more than the listing's lines
// plus one, these counted up to 23, beyond which the list scrolls.
WindowSize commonOpponentsWindowSize(int listingLines, int averageCharWidth, int scrollBarWidth,
                                     int captionHeight, int lineHeight);

} // namespace varno::nfl
