// SPDX-License-Identifier: MIT
#pragma once
// A pool for the standings tests, shared by the rules' and the window's tests. In every
// played week team 2g+1 visits team 2g+2 in game slot g and wins 20-10; the Monday-night
// game (slot 14) is TAB at WAS, its result set by each test.
#include <map>
#include <memory>
#include <string>

#include "core/pool.h"

namespace varno::standings::fixture {

inline constexpr int Week = 5;

inline constexpr TeamId visitorOf(int slot) {
    return TeamId(2 * slot + 1);
}
inline constexpr TeamId homeOf(int slot) {
    return TeamId(2 * slot + 2);
}
inline constexpr TeamId MondayVisitor = visitorOf(SlotsPerWeek - 1); // TAB
inline constexpr TeamId MondayHome = homeOf(SlotsPerWeek - 1);       // WAS

inline void playWeek(Pool& pool, int week) {
    for (int slot = 0; slot < pool.schedule.gamesPerWeek(week); ++slot) {
        GameRecord& game = pool.schedule.game(week, slot);
        game.setVisitor(visitorOf(slot));
        game.setHome(homeOf(slot));
        game.setWinner(visitorOf(slot));
        game.setWinPoints(20);
        game.setLosePoints(10);
    }
}

// The Monday-night game's result; NoTeam and -1 points for none yet.
inline void endMonday(Pool& pool, int week, TeamId winner, int winPoints, int losePoints) {
    GameRecord& monday = *pool.schedule.lastGame(week);
    monday.setWinner(winner);
    monday.setWinPoints(std::int16_t(winPoints));
    monday.setLosePoints(std::int16_t(losePoints));
}

// Each week's number of right picks: the visitors in the first games, the home teams in
// the rest (so the Monday-night pick is the home team's below 15).
inline PlayerRecord& addPlayer(Pool& pool, const std::string& name,
                               const std::map<int, int>& rightByWeek, int tiebreaker = -1) {
    auto player = std::make_unique<PlayerRecord>(name, true);
    PlayerRecord& added = *player;
    for (const auto& [week, right] : rightByWeek)
        for (int slot = 0; slot < SlotsPerWeek; ++slot)
            added.week(week).picks[std::size_t(slot)] =
                slot < right ? visitorOf(slot) : homeOf(slot);
    added.week(Week).tiebreaker = std::int16_t(tiebreaker);
    pool.players->insert(std::move(player));
    return added;
}

// Weeks 4 and 5 played, the Monday game of week 5 won by TAB 24-17 (total 41). The
// consensus player has 7 and 12 right; ANN 3 and 10 (guess 38), BOB 0 and 10 (guess 45),
// CAL 5 and 9 (guess 40).
inline void standardPool(Pool& pool) {
    pool.players = std::make_unique<PlayerList>();
    playWeek(pool, 4);
    playWeek(pool, Week);
    endMonday(pool, Week, MondayVisitor, 24, 17);
    addPlayer(pool, ConsensusPoolName, {{4, 7}, {Week, 12}}, 41);
    addPlayer(pool, "ANN", {{4, 3}, {Week, 10}}, 38);
    addPlayer(pool, "BOB", {{4, 0}, {Week, 10}}, 45);
    addPlayer(pool, "CAL", {{4, 5}, {Week, 9}}, 40);
}

// The season chart's pool: weeks 1, 2 and 4 played, week 3 not (its picks count for
// nothing), nothing later. Season totals week by week: ANN 8 15 15 27, BOB 10 19 19 27,
// CAL 5 11 11 15, the consensus player 9 19 19 27; ANN and BOB lead, the consensus
// player, never ranked, does not.
inline void chartPool(Pool& pool) {
    pool.players = std::make_unique<PlayerList>();
    pool.config.year = "1995";
    for (const int week : {1, 2, 4})
        playWeek(pool, week);
    addPlayer(pool, ConsensusPoolName, {{1, 9}, {2, 10}, {3, 15}, {4, 8}});
    addPlayer(pool, "ANN", {{1, 8}, {2, 7}, {3, 15}, {4, 12}});
    addPlayer(pool, "BOB", {{1, 10}, {2, 9}, {4, 8}});
    addPlayer(pool, "CAL", {{1, 5}, {2, 6}, {4, 4}, {5, 15}});
}

} // namespace varno::standings::fixture
