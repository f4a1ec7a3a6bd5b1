// SPDX-License-Identifier: MIT
#include "core/scoring.h"

#include <algorithm>

namespace varno {

int CorrectPicks(PlayerRecord& player, int week, const PoolWinnerSlots& winners, int games) {
    WeekPicks& picks = player.week(week);
    int correct = 0;
    // Counted without branches: picks are as good as random to the branch predictor.
    for (int slot = 0; slot < games; ++slot)
        correct += int(pickIsCorrect(winners[slot], picks.picks[slot]));
    picks.correct = std::int16_t(correct);
    return correct;
}

// The clamp keeps every index within the fixed arrays; a lastWeek of 0 or less leaves no weeks and
// gamesThrough_ at 0.
SeasonWinners::SeasonWinners(const PoolSchedule& schedule, int lastWeek, const ScoringRules& rules)
    : lastWeek_(std::clamp(lastWeek, 0, WeeksInFile)) {
    for (int week = 1; week <= lastWeek_; ++week) {
        PoolWinners(schedule, week, rules, winners_[week - 1]);
        games_[week - 1] = scoredGames(schedule, week);
        gamesThrough_ += games_[week - 1];
    }
}

PlayerTally scoreThrough(PlayerRecord& player, const SeasonWinners& season) {
    PlayerTally tally;
    for (int week = 1; week <= season.lastWeek(); ++week) {
        // Each pass overwrites tally.week, so it ends as the last week's count while tally.season
        // adds up every week.
        tally.week = CorrectPicks(player, week, season.winners(week), season.games(week));
        tally.season += tally.week;
    }
    return tally;
}

int SeasonTotal(PlayerRecord& player, const PoolSchedule& schedule, int week,
                const ScoringRules& rules) {
    return scoreThrough(player, SeasonWinners(schedule, week, rules)).season;
}

int roundedQuotient(long long sum, long long count) {
    // Adding half the divisor before truncation rounds halves up: 5 / 2 gives (10 + 2) / 4 = 3,
    // and 7 / 3 gives (14 + 3) / 6 = 2.
    return int((2 * sum + count) / (2 * count));
}

int roundedPercent(int part, int whole) {
    if (whole <= 0)
        return 0;
    return roundedQuotient(100LL * part, whole);
}

} // namespace varno
