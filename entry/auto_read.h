// SPDX-License-Identifier: MIT
#pragma once
// AutoRead: the picks file a player made with the companion program, placed into the
// picks dialog's boxes by team rather than by slot, since the two programs may list a
// week's games in different orders.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/folder_files.h"
#include "core/schedule.h"
#include "core/teams.h"
#include "core/user_port.h"
#include "entry/picks_texts.h"

namespace varno::entry {

// Follows the picks file's name.
inline constexpr const char* PicksFileNotFoundText = " file not found. Enter picks manually.";
inline constexpr const char* PicksFileNotFoundCaption = "AUTOPICK ERROR";
// printf-style: the stream's status after the open.
inline constexpr const char* PicksFileUnreadableText = "Cannot read file. Stream Init Error %d";
inline constexpr const char* InvalidPicksFileText = "Invalid VARTIP file. Aborting AutoRead";
// A pool of another league than 1995's names the league of a picks file of another
// (core/other_league.h); a 1995 pool refuses it as any invalid file.
inline constexpr const char* PicksOrderDiffersText =
    "AutoRead detected that the game order of the\r\nVARTIP file differs from VARNO's. An "
    "attempt to record\r\nthe picks was still made. Check them for accuracy.";

// The two teams of one game of the pool's week.
struct WeekGame {
    TeamId visitor = NoTeam;
    TeamId home = NoTeam;
};
// The pool's games of `week`, in slot order.
std::vector<WeekGame> weekGames(const PoolSchedule& schedule, int week);

using SlotPicks = std::array<TeamId, MaxSlotsPerWeek>;
struct PlacedPicks {
    // Per game of the pool's week: the team placed there, or 0 for a game no pick went to.
    SlotPicks picks{};
    // Some pick went to another game than its slot's.
    bool orderDiffers = false;
};
// Places the file's picks (slot k in the companion's order) on the pool's `games` by
// team: a pick stays in its slot when that game has the team and takes no pick yet,
// else it goes to the first game that has the team and takes no pick yet; a pick that
// finds no such game (no pick, no team of the league, a team without a game or whose
// game is taken) is dropped. Slots from the number of games on, and past the league's
// slots, are ignored.
PlacedPicks placePicks(const SlotPicks& filePicks, const std::vector<WeekGame>& games,
                       const League& league);

// Reads the picks file of `poolName` (the chooser's pool name, empty with nobody
// selected) for `week` from `folder`, looking its name up ignoring case. On success
// `texts`, the edit state held before (as loaded or cleared), gets the placed picks and
// the file's tiebreaker, `placed` puts them into the boxes, then the user is warned when
// the game order differed, and the result is true. Any refusal has been told to the user
// and leaves `texts` as it was.
bool AutoRead(PicksTexts& texts, std::string_view poolName, int week, const PoolSchedule& schedule,
              const std::string& folder, UserPort& port, const std::function<void()>& placed = {});
// The same with the folder's listing kept by the caller for the next players' files.
bool AutoRead(PicksTexts& texts, std::string_view poolName, int week, const PoolSchedule& schedule,
              FolderListing& folder, UserPort& port, const std::function<void()>& placed = {});

} // namespace varno::entry
