// SPDX-License-Identifier: MIT
#pragma once
// Weekly and season standings, computed afresh from the schedule, the players and the
// scoring rules whenever a window opens or a sheet prints; nothing here is stored.
#include <string>
#include <vector>

#include "core/player_record.h"
#include "core/pool_winners.h"
#include "core/schedule.h"

namespace varno {

class UserPort;

// One ranked player (never the consensus player).
struct StandingEntry {
    std::string poolName;
    int weekScore = 0;   // correct picks in the week
    int seasonTotal = 0; // correct picks in weeks 1..week
    int tiebreakerGuess = 0;
    // |MondayTotal - guess|; 0 while the Monday-night game has no result.
    int tiebreakerDistance = 0;
    bool operator==(const StandingEntry&) const = default;
};

// How far a tiebreaker guess is from the Monday total: |total - guess|, a missing guess
// (-1) measured like a guess of -1; 0 for everybody while the week has no total.
int tiebreakerDistance(int mondayTotal, int guess);

struct WeeklyStandings {
    int week = 0;
    int mondayTotal = -1;
    bool weekComplete = false;
    int tiedOnScore = 0;
    int tiedOnTiebreaker = 0;
    std::string winnerMessage;
    std::string consensusMessage; // empty when the list lacks the consensus player
    std::vector<StandingEntry> entries;
    std::vector<std::string> lines;

    // Week 1..18. Rewrites `correct` of weeks 1..week of every player, the consensus
    // player included. Beeps through `port` when there is no consensus player.
    static WeeklyStandings compute(const PoolSchedule& schedule, PlayerList& players, int week,
                                   const ScoringRules& rules, UserPort& port);
};

struct SeasonStandings {
    int week = 0;
    std::string consensusMessage; // empty when the list lacks the consensus player
    std::vector<StandingEntry> entries;
    std::vector<std::string> lines;

    // Weeks 1..week; the final standings are those of the league's last offered week (17
    // in 1995, 18 in the NFL). Same side effects as above.
    static SeasonStandings compute(const PoolSchedule& schedule, PlayerList& players, int week,
                                   const ScoringRules& rules, UserPort& port);
};

} // namespace varno
