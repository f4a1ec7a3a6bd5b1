// SPDX-License-Identifier: MIT
#pragma once
// The day of the week a game kicks off, from the date the league publishes: what tells a
// week's last game played on a Monday night from one played on a Saturday or a Sunday
// (the NFL's last week has no Monday game).
#include "core/game_record.h"

namespace varno {

inline constexpr int Sunday = 0;
inline constexpr int Monday = 1;

// 0 = Sunday .. 6 = Saturday, on the Gregorian calendar; -1 for a kickoff whose date is
// not known or is no date (a 1995 game has none).
int kickoffWeekday(const Kickoff& kickoff);

} // namespace varno
