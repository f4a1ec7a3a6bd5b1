// SPDX-License-Identifier: MIT
#pragma once
// Counting correct picks: one week, and the season through a week. Each count is also
// cached in the player's WeekPicks, which is the only scoring figure ever stored.
#include <array>

#include "core/player_record.h"
#include "core/pool_winners.h"

namespace varno {

// A pick earns credit when the game has a result and the pick is the credited team, or
// the game is credited to everyone (TieTeam), even when nothing was picked.
inline bool pickIsCorrect(TeamId credited, TeamId pick) {
    return (credited != NoTeam) & ((credited == pick) | (credited == TieTeam));
}

// Correct picks of week w over slots 0..games-1; stored in the week's `correct`.
int CorrectPicks(PlayerRecord& player, int week, const PoolWinnerSlots& winners, int games);

// The PoolWinners of weeks 1..lastWeek, worked out once so that a whole player list can
// be scored against them.
class SeasonWinners {
public:
    SeasonWinners(const PoolSchedule& schedule, int lastWeek, const ScoringRules& rules);

    int lastWeek() const { return lastWeek_; }
    const PoolWinnerSlots& winners(int week) const { return winners_[week - 1]; }
    int games(int week) const { return games_[week - 1]; }
    // Games in weeks 1..lastWeek.
    int gamesThrough() const { return gamesThrough_; }

private:
    int lastWeek_;
    std::array<PoolWinnerSlots, WeeksInFile> winners_{};
    std::array<int, WeeksInFile> games_{};
    int gamesThrough_ = 0;
};

// Correct picks of one week and of weeks 1..week, each week scored with its own winners.
struct PlayerTally {
    int week = 0;
    int season = 0;
};

// Rescores weeks 1..lastWeek, rewriting `correct` of each of them.
PlayerTally scoreThrough(PlayerRecord& player, const SeasonWinners& season);
// Season total through week w, from the schedule and rules directly.
int SeasonTotal(PlayerRecord& player, const PoolSchedule& schedule, int week,
                const ScoringRules& rules);

// part * 100 / whole, rounded to the nearest whole number with halves upward; 0 when
// there are no games at all.
int roundedPercent(int part, int whole);
// sum / count with halves upward, for non-negative sums and a positive count.
int roundedQuotient(long long sum, long long count);

} // namespace varno
