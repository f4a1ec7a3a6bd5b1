// SPDX-License-Identifier: MIT
#include "core/standings.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/scoring.h"
#include "core/standings_text.h"
#include "core/user_port.h"

namespace varno {

namespace {

struct ScoredPlayers {
    std::vector<StandingEntry> entries; // real players, in list order
    std::optional<PlayerTally> consensus;
};

// Scores every player through the season's last week. The consensus player is scored
// like anybody (its cached counts are refreshed too) but kept out of the entries. With a
// Monday total (weekly table) the tiebreaker fields are filled as well.
ScoredPlayers scorePlayers(PlayerList& players, const SeasonWinners& season,
                           std::optional<int> mondayTotal) {
    const int week = season.lastWeek();
    ScoredPlayers scored;
    scored.entries.reserve(players.count());
    for (std::size_t i = 0; i < players.count(); ++i) {
        PlayerRecord& player = players.player(i);
        const PlayerTally tally = scoreThrough(player, season);
        if (player.isConsensus()) {
            scored.consensus = tally;
            continue;
        }
        StandingEntry entry;
        entry.poolName = player.poolName();
        entry.weekScore = tally.week;
        entry.seasonTotal = tally.season;
        if (mondayTotal) {
            entry.tiebreakerGuess = player.tiebreaker(week);
            entry.tiebreakerDistance = tiebreakerDistance(*mondayTotal, entry.tiebreakerGuess);
        }
        scored.entries.push_back(std::move(entry));
    }
    return scored;
}

// Each entry is inserted before the equal ones already placed, so equals end up in the
// reverse of the player list's ascending pool-name order.
template <typename Key> void rankDescending(std::vector<StandingEntry>& entries, Key key) {
    std::reverse(entries.begin(), entries.end());
    std::stable_sort(
        entries.begin(), entries.end(),
        [key](const StandingEntry& a, const StandingEntry& b) { return key(a) > key(b); });
}

// Leaders are the front run of equal week scores; returns their number.
int rankLeadersByTiebreaker(std::vector<StandingEntry>& entries) {
    if (entries.empty())
        return 0;
    const int top = entries.front().weekScore;
    const auto end = std::find_if(entries.begin(), entries.end(),
                                  [top](const StandingEntry& e) { return e.weekScore != top; });
    if (end - entries.begin() >= 2) {
        // Reversed first, so leaders at equal distance stand in ascending pool-name order.
        std::reverse(entries.begin(), end);
        std::stable_sort(entries.begin(), end, [](const StandingEntry& a, const StandingEntry& b) {
            return a.tiebreakerDistance < b.tiebreakerDistance;
        });
    }
    return int(end - entries.begin());
}

} // namespace

int tiebreakerDistance(int mondayTotal, int guess) {
    return mondayTotal == -1 ? 0 : std::abs(mondayTotal - guess);
}

WeeklyStandings WeeklyStandings::compute(const PoolSchedule& schedule, PlayerList& players,
                                         int week, const ScoringRules& rules, UserPort& port) {
    WeeklyStandings standings;
    standings.week = week;
    standings.mondayTotal = schedule.MondayTotal(week);
    standings.weekComplete = schedule.WeekComplete(week);

    const SeasonWinners season(schedule, week, rules);
    ScoredPlayers scored = scorePlayers(players, season, standings.mondayTotal);
    std::vector<StandingEntry>& entries = standings.entries;
    entries = std::move(scored.entries);
    rankDescending(entries, [](const StandingEntry& e) { return e.weekScore; });

    const int leaders = rankLeadersByTiebreaker(entries);
    standings.tiedOnScore = leaders;
    standings.tiedOnTiebreaker = leaders;
    if (standings.weekComplete && leaders > 1) {
        standings.tiedOnTiebreaker = 1;
        for (int i = 1; i < leaders; ++i)
            if (entries[i].tiebreakerDistance == entries.front().tiebreakerDistance)
                ++standings.tiedOnTiebreaker;
    }

    standings.lines = standingLines(entries, RankBy::WeekScore);
    standings.winnerMessage = weeklyWinnerMessage(
        entries, standings.tiedOnScore, standings.tiedOnTiebreaker, standings.weekComplete);
    if (scored.consensus)
        standings.consensusMessage = weeklyConsensusMessage(
            scored.consensus->week, scored.consensus->season, season.gamesThrough());
    else
        port.beep();
    return standings;
}

SeasonStandings SeasonStandings::compute(const PoolSchedule& schedule, PlayerList& players,
                                         int week, const ScoringRules& rules, UserPort& port) {
    SeasonStandings standings;
    standings.week = week;

    const SeasonWinners season(schedule, week, rules);
    ScoredPlayers scored = scorePlayers(players, season, std::nullopt);
    standings.entries = std::move(scored.entries);
    rankDescending(standings.entries, [](const StandingEntry& e) { return e.seasonTotal; });

    standings.lines = standingLines(standings.entries, RankBy::SeasonTotal);
    if (scored.consensus)
        standings.consensusMessage =
            seasonConsensusMessage(scored.consensus->season, season.gamesThrough());
    else
        port.beep();
    return standings;
}

} // namespace varno
