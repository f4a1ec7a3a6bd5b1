// SPDX-License-Identifier: MIT
#pragma once
// The pool the who-can-still-win benchmarks search: week 9 of all the league's games (15
// in 1995, 16 in the NFL) with none played, half-point spreads (no result credits
// everybody while they count), and players with random picks and guesses, some of the
// picks left out.
#include <memory>

#include "core/league.h"
#include "core/pool.h"

namespace varno::nfl::bench {

inline constexpr int OpenWeek = 9;

// `missing`: the percentage of picks left out; the consensus player besides `players`
// (at most 10,000).
std::unique_ptr<Pool> openWeekPool(int missing, int players, const League& league = league1995());

} // namespace varno::nfl::bench
