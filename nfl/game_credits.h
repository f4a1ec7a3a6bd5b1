// SPDX-License-Identifier: MIT
#pragma once
// What a game still without a result can credit once it is played: each team the scoring
// can credit, or every player (a tie, or a push the method credits to both), with the
// totals a real score gives it; and those credits in words.
#include <bitset>
#include <string>
#include <vector>

#include "core/game_record.h"
#include "core/pool_winners.h"
#include "core/teams.h"

namespace varno::nfl {

// Game totals 0..199 are played out; no real game scores more.
inline constexpr int TotalsCount = 200;
using Totals = std::bitset<TotalsCount>;

struct ResultCredit {
    TeamId credited = NoTeam; // a team, or TieTeam: every player
    Totals totals;            // the game totals a score with this credit can have
};

// Every score with a total below TotalsCount, put to creditedTeam: the credits they give,
// the visitor's first, then the home team's, then every player's.
std::vector<ResultCredit> resultCredits(const GameRecord& game, const ScoringRules& rules);

// A team of the league by its abbreviation. A damaged file may hold any byte for a
// team: it is named, but as nobody in particular.
std::string teamName(const League& league, TeamId team);

// What the credited team must do against the spread ("DAL must win by more than 3"), or
// empty when the spread does not count.
std::string spreadCondition(const GameRecord& game, const ScoringRules& rules, TeamId credited);

// The result that credits every player, if any: a tied game, or a win by exactly the
// spread where the method credits both teams.
enum class EverybodyResult { None, Tie, Push };
EverybodyResult everybodyResult(const GameRecord& game, const ScoringRules& rules);
// The same from the game's resultCredits, already worked out.
EverybodyResult everybodyResult(const GameRecord& game, const ScoringRules& rules,
                                const std::vector<ResultCredit>& credits);

} // namespace varno::nfl
