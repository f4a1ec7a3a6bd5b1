// SPDX-License-Identifier: MIT
#pragma once
// Who can still win the week while any of its games lack a result: for every player
// whether some results make him win the week outright, whether sharing it is the best he
// can reach, or whether he is out whatever happens; and for each who can, one set of
// results that does it. Every result counts as the weekly standings would count it.
#include <optional>
#include <string>
#include <vector>

#include "core/game_record.h"
#include "core/player_record.h"
#include "core/pool_winners.h"
#include "core/schedule.h"
#include "nfl/game_credits.h"

namespace varno::nfl {

inline constexpr int WhoCanWinHelpTopic = 201;

enum class WinChance { Out, Share, Outright };

// A game of the week still without a result, besides the Monday game.
struct OpenGame {
    int slot = 0;
    GameRecord game;
    std::vector<ResultCredit> credits;
};

struct PlayerChance {
    std::string poolName;
    WinChance chance = WinChance::Out;
    // Unless out, one way to it: the credit of each open game, in the order of
    // WhoCanWin::openGames, and the Monday game's credit with the totals that then give
    // the chance (no totals once the Monday game has its result).
    std::vector<TeamId> credits;
    TeamId mondayCredit = NoTeam;
    Totals mondayTotals;
};

struct WhoCanWin {
    int week = 0;
    // Said instead when the week holds no games.
    std::optional<std::string> refusal;
    ScoringRules rules;
    std::vector<OpenGame> openGames;
    GameRecord monday;
    bool mondayOpen = false;
    // While it is open, what the Monday game can credit and with which totals.
    std::vector<ResultCredit> mondayCredits;
    // Every player but the consensus player, in the list's order.
    std::vector<PlayerChance> players;

    // A week the league offers, from the schedule, spreads, rules and picks of this moment; changes
    // nothing (no cached count is rewritten).
    static WhoCanWin find(const PoolSchedule& schedule, const PlayerList& players, int week,
                          const ScoringRules& rules);
};

} // namespace varno::nfl
