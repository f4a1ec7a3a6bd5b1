// SPDX-License-Identifier: MIT
#pragma once
// What a pool says when it is given a file of another league: the one text every
// reader of the pool's files refuses such a file with.
#include <string>
#include <string_view>

#include "core/league.h"

namespace varno {

// printf-style: the file's name, its kind ("players", "schedule", "picks"), the file's
// league and the pool's, by their names.
inline constexpr const char* OtherLeagueFileText =
    "%s is a %s file of the %s; this pool is of the %s";

// "PLAYERS.DTW is a players file of the 1995 league; this pool is of the NFL (2002 on)":
// a reason, as a failed save gives one.
std::string otherLeagueReason(std::string_view fileName, std::string_view kind,
                              const League& fileLeague, const League& poolLeague);
// Such a reason as a message of its own: the reason, and that the file is left as it is.
std::string otherLeagueMessage(const std::string& reason);

} // namespace varno
