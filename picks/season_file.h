// SPDX-License-Identifier: MIT
#pragma once
// The season the administrator hands out: the pool's schedule file, NFLSCHED.DTW, copied
// into the folder the players make their picks in (VARTIP's working directory, where its
// picks files are saved). VARTIP reads it when it starts, the name matched ignoring
// case, and picks from its games in the pool's own slots; without one it picks from the
// 1995 season built into it. A file that is there but cannot be used is told, and the
// built-in season is used.
#include <optional>
#include <string>

#include "core/user_port.h"
#include "picks/companion_schedule.h"

namespace varno::picks {

// printf-style, the file's path: why a season file in the folder is not used.
inline constexpr const char* SeasonUnreadableText =
    "%s is not a pool's schedule file VARTIP can read.\r\nVARTIP picks from its own 1995 season.";
inline constexpr const char* SeasonDamagedText =
    "%s is damaged.\r\nVARTIP picks from its own 1995 season.";
inline constexpr const char* SeasonWithoutGamesText =
    "%s holds no games yet.\r\nVARTIP picks from its own 1995 season.";

struct HandedOutSeason {
    // The season, when the folder holds a season file that can be used.
    std::optional<CompanionSchedule> schedule;
    // Why the folder's season file is not used; empty when there is none or it is used.
    std::string refusal;
};
// The season file in `folder`: read whole (core's readSchedule, which takes the league
// its signature names), refused when it cannot be opened or read, is damaged, or holds
// no game with a team in any week the league offers.
HandedOutSeason findHandedOutSeason(const std::string& folder);

// What the program picks from: the season handed out in `folder`, or else `builtIn`,
// after the reason a season file there was refused is told through the port.
CompanionSchedule seasonToPickFrom(const std::string& folder, const CompanionSchedule& builtIn,
                                   UserPort& port);

// The line under the main window's buttons that tells the player which season he picks
// from: "Season 2025" for one handed out; none (the window as it always was) over the
// built-in season.
std::optional<std::string> seasonLine(const CompanionSchedule& schedule);

} // namespace varno::picks
