// SPDX-License-Identifier: MIT
#include "core/pool_winners.h"

#include <algorithm>

namespace varno {

// Turns a game's result and its stored point spread into the team that earns credit. creditedTeam
// decides one game, with spreadCounts telling it whether the spread matters at all. The
// PoolWinners overloads run it over the slots that scoredGames allows for a week.
SpreadMethod spreadMethodFromStored(int stored) {
    if (stored < 0 || stored > 3)
        return SpreadMethod::Favorite;
    return static_cast<SpreadMethod>(stored);
}

int scoredGames(const PoolSchedule& schedule, int week) {
    if (week < 1 || week > WeeksInFile)
        return 0;
    return std::min(schedule.gamesPerWeek(week), schedule.league().slotsPerWeek);
}

bool spreadCounts(const GameRecord& game, bool spreadOn, SpreadMethod method) {
    return spreadOn && game.spread() != 0.0 && method != SpreadMethod::InfoOnly;
}

TeamId creditedTeam(const GameRecord& game, bool spreadOn, SpreadMethod method) {
    const TeamId winner = game.winnerValue();
    const double spread = game.spread();
    if (!spreadCounts(game, spreadOn, method))
        return winner;
    // Must come before the spread is applied: a game without a result has no winning favourite and
    // would otherwise fall through to the underdog.
    if (winner == NoTeam)
        return NoTeam;

    // A stored 100.0 is the visitor favoured by 100: home favourites start above it.
    const bool visitorFavoured = spread <= HomeSpreadOffset;
    const TeamId favourite = visitorFavoured ? game.visitor() : game.home();
    const TeamId underdog = visitorFavoured ? game.home() : game.visitor();
    // The offset comes off again: 107.0 makes the home team favourite by 7, a plain 7.0 the
    // visitor.
    const double points = visitorFavoured ? spread : spread - HomeSpreadOffset;
    const double margin = double(game.winPoints()) - double(game.losePoints());
    const bool favouriteWon = winner == favourite;

    // With a spread of 7 and the favourite winning by exactly 7, Underdog credits the underdog,
    // Both gives TieTeam and Favorite credits the favourite. A win by 8 credits the favourite
    // under all three.
    switch (method) {
    case SpreadMethod::Underdog:
        if (favouriteWon && margin > points)
            return favourite;
        break;
    case SpreadMethod::Both:
        if (favouriteWon && margin > points)
            return favourite;
        if (favouriteWon && margin == points)
            return TieTeam;
        break;
    default: // Favorite, and any value that is not one of the four methods
        if (favouriteWon && margin >= points)
            return favourite;
        break;
    }
    return underdog;
}

void PoolWinners(const PoolSchedule& schedule, int week, const ScoringRules& rules,
                 PoolWinnerSlots& slots) {
    const int games = scoredGames(schedule, week);
    for (int slot = 0; slot < games; ++slot)
        slots[slot] = creditedTeam(schedule.game(week, slot), rules.spreadOn, rules.method);
}

PoolWinnerSlots PoolWinners(const PoolSchedule& schedule, int week, bool spreadOn,
                            SpreadMethod method) {
    PoolWinnerSlots slots{};
    PoolWinners(schedule, week, ScoringRules{spreadOn, method}, slots);
    return slots;
}

} // namespace varno
