// SPDX-License-Identifier: MIT
#pragma once
// Which team earns credit for each game of a week, with or without point spreads.
#include <array>
#include <cstdint>

#include "core/schedule.h"
#include "core/settings.h"
#include "core/teams.h"

namespace varno {

// How a game won by exactly the spread (a push) is credited; Info only ignores spreads
// for scoring and shows them on the sheets alone.
enum class SpreadMethod : std::int16_t { Underdog = 0, Favorite = 1, Both = 2, InfoOnly = 3 };

// A stored method outside 0..3 (hand-edited settings file) means the default, Favorite,
// so scoring always follows one of the four documented rules.
SpreadMethod spreadMethodFromStored(int stored);

// The scoring switches in force: the point-spread feature and its method.
struct ScoringRules {
    bool spreadOn = false;
    SpreadMethod method = SpreadMethod::Favorite;

    static ScoringRules fromConfig(const PoolConfig& config) {
        return {config.pointSpreadOn, spreadMethodFromStored(config.spreadMethod)};
    }
};

// Credited team per game slot of one week: a TeamId, TieTeam (every player is credited)
// or NoTeam (no result yet, nobody is credited). Room for any league's week.
using PoolWinnerSlots = std::array<TeamId, MaxSlotsPerWeek>;

// The number of game slots that count for week w: GamesPerWeek, but never more than a
// week of the schedule's league holds (a damaged file may store any byte), and 0 for a
// week outside the file.
int scoredGames(const PoolSchedule& schedule, int week);

// Whether the game's spread decides its credit: the feature on, a spread entered, and a
// method that scores with it.
bool spreadCounts(const GameRecord& game, bool spreadOn, SpreadMethod method);

// Credit for one game.
TeamId creditedTeam(const GameRecord& game, bool spreadOn, SpreadMethod method);

// Writes slots 0..n-1 of `slots` (n = scoredGames); the other slots keep what they hold.
void PoolWinners(const PoolSchedule& schedule, int week, const ScoringRules& rules,
                 PoolWinnerSlots& slots);
// The same into a fresh array whose unused slots are NoTeam.
PoolWinnerSlots PoolWinners(const PoolSchedule& schedule, int week, bool spreadOn,
                            SpreadMethod method);

} // namespace varno
