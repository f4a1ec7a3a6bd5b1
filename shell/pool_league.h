// SPDX-License-Identifier: MIT
#pragma once
// Which league the pool in the working folder is, told before any of its files is read:
// the players file is read into records of the pool's league, so the schedule in memory
// must be of that league first.
#include <string>

#include "core/league.h"

namespace varno::shell {

// The league whose signature a pool file (a schedule or a players file) starts with;
// nullptr when the file is missing, unreadable or names none.
const League* leagueOfPoolFile(const std::string& path);

// The pool's league at start-up: its schedule file's; without a schedule that names one,
// its players file's (the start that goes on to create the missing schedule creates one
// of the players' league); otherwise the 1995 league, so that the loads say what is
// wrong as they always have.
const League& leagueAtStart(const std::string& schedulePath, const std::string& playersPath);

// Nothing at either path, not even a dangling link: a folder a new pool is made in.
bool holdsNoPool(const std::string& schedulePath, const std::string& playersPath);

} // namespace varno::shell
