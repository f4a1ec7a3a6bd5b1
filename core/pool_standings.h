// SPDX-License-Identifier: MIT
#pragma once
// The standings of the pool's own players under the pool's scoring settings, as every
// window and sheet that shows them computes them.
#include "core/pool.h"
#include "core/pool_winners.h"
#include "core/standings.h"

namespace varno {

// WeeklyStandings or SeasonStandings of week w. A pool whose players could not be read
// ranks nobody.
template <typename Standings> Standings standingsOf(Pool& pool, int week, UserPort& port) {
    PlayerList none;
    PlayerList& players = pool.players ? *pool.players : none;
    return Standings::compute(pool.schedule, players, week, ScoringRules::fromConfig(pool.config),
                              port);
}

} // namespace varno
