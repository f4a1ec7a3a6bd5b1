// SPDX-License-Identifier: MIT
#include "nfl/game_credits.h"

#include <algorithm>
#include <cmath>

#include "core/format_text.h"
#include "core/spread_text.h"

namespace varno::nfl {

namespace {

// Where a credit stands in the list: the visitor's, the home team's, every player's,
// then anything a damaged game gives.
int creditOrder(const GameRecord& game, TeamId credited) {
    if (credited == game.visitor())
        return 0;
    if (credited == game.home())
        return 1;
    return credited == TieTeam ? 2 : 3;
}

} // namespace

// Plays the game out by brute force: 10,000 winning scores for each side and 100 ties, each put to
// creditedTeam, with its total filed under the credit that comes back. A credit no score gives
// gets no entry, so a caller must be ready not to find one.
std::vector<ResultCredit> resultCredits(const GameRecord& game, const ScoringRules& rules) {
    std::vector<ResultCredit> credits;
    GameRecord result = game;
    auto tryScore = [&](TeamId winner, int winPoints, int losePoints) {
        result.setWinner(winner);
        result.setWinPoints(std::int16_t(winPoints));
        result.setLosePoints(std::int16_t(losePoints));
        const TeamId credited = creditedTeam(result, rules.spreadOn, rules.method);
        auto found = std::find_if(credits.begin(), credits.end(),
                                  [credited](const auto& c) { return c.credited == credited; });
        // The insertion may move the vector's storage, so found is taken anew from its return
        // value.
        if (found == credits.end())
            found = credits.insert(credits.end(), ResultCredit{credited, {}});
        // The loops keep this sum at 199 or less; bitset::set throws from TotalsCount on.
        found->totals.set(std::size_t(winPoints + losePoints));
    };
    // The losing score stops at 99: its tie totals 198 and its only win, 100-99, totals 199.
    for (int losePoints = 0; 2 * losePoints < TotalsCount; ++losePoints) {
        tryScore(TieTeam, losePoints, losePoints);
        for (int winPoints = losePoints + 1; winPoints + losePoints < TotalsCount; ++winPoints) {
            tryScore(game.visitor(), winPoints, losePoints);
            tryScore(game.home(), winPoints, losePoints);
        }
    }
    // Credits stand in the order the scores turned them up; a stable sort keeps that order among
    // those sharing rank 3.
    std::stable_sort(credits.begin(), credits.end(), [&game](const auto& a, const auto& b) {
        return creditOrder(game, a.credited) < creditOrder(game, b.credited);
    });
    return credits;
}

std::string teamName(const League& league, TeamId team) {
    return league.isTeam(team) ? std::string(league.teamText(team)) : "?";
}

// With half points "more than" and "or more" mean the same margins, so they read alike.
std::string spreadCondition(const GameRecord& game, const ScoringRules& rules, TeamId credited) {
    const SpreadSides sides = spreadSides(game);
    if (!spreadCounts(game, rules.spreadOn, rules.method) || sides.favourite == NoTeam)
        return {};
    const std::string points = spreadMarginText(sides.points);
    const bool whole = std::floor(sides.points) == sides.points;
    // The favourite earns credit by winning by at least the spread (Favorite) or by
    // more than it; the underdog whenever the favourite does not, but for a push that
    // credits both.
    const bool pushToFavourite = whole && rules.method == SpreadMethod::Favorite;
    // A spread of 3 under Favorite reads "win by 3 or more" against "not lose by 3 or more"; under
    // Underdog, "win by more than 3" against "not lose by more than 3". Under another method
    // neither text covers a win by exactly 3. A spread of 3.5 reads "more than 3.5" for both
    // teams, whatever the method.
    const bool pushToUnderdog = !whole || rules.method == SpreadMethod::Underdog;
    if (credited == sides.favourite)
        return pushToFavourite
                   ? formatText("%s must win by %s or more",
                                teamName(game.league(), credited).c_str(), points.c_str())
                   : formatText("%s must win by more than %s",
                                teamName(game.league(), credited).c_str(), points.c_str());
    if (credited == sides.underdog)
        return pushToUnderdog
                   ? formatText("%s must not lose by more than %s",
                                teamName(game.league(), credited).c_str(), points.c_str())
                   : formatText("%s must not lose by %s or more",
                                teamName(game.league(), credited).c_str(), points.c_str());
    // A credit that is neither side's, such as TieTeam, has no condition here.
    return {};
}

EverybodyResult everybodyResult(const GameRecord& game, const ScoringRules& rules) {
    return everybodyResult(game, rules, resultCredits(game, rules));
}

EverybodyResult everybodyResult(const GameRecord& game, const ScoringRules& rules,
                                const std::vector<ResultCredit>& credits) {
    if (std::none_of(credits.begin(), credits.end(),
                     [](const ResultCredit& c) { return c.credited == TieTeam; }))
        return EverybodyResult::None;
    GameRecord tie = game;
    tie.setWinner(TieTeam);
    tie.setWinPoints(0);
    tie.setLosePoints(0);
    // Some score credits every player; a 0-0 game tells which kind. If it does so itself the
    // answer is Tie, even where a push would too; otherwise the credit is put down to a push.
    return creditedTeam(tie, rules.spreadOn, rules.method) == TieTeam ? EverybodyResult::Tie
                                                                      : EverybodyResult::Push;
}

} // namespace varno::nfl
