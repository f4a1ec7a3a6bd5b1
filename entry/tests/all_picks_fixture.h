// SPDX-License-Identifier: MIT
#pragma once
// A pool for the all-picks tests, shared by the rules' and the window's tests: week 5
// with thirteen games and players added with their picks of that week.
#include <memory>
#include <string>
#include <vector>

#include "core/pool.h"

namespace varno::entry::all_picks_fixture {

inline constexpr int Week = 5;
inline constexpr int Games = 13;

// Picks of the thirteen games by abbreviation ("" for none, "TIE" for a split vote).
using Picks = std::vector<std::string>;

inline Picks visitorsPicks() {
    return {"ATL", "BUF", "CAR", "CHI", "CIN", "CLE", "DAL",
            "DEN", "DET", "GB",  "HOU", "IND", "JAX"};
}
inline Picks homesPicks() {
    return {"KC", "MIA", "MIN", "NE", "NO", "NYG", "NYJ", "OAK", "PHI", "PIT", "SD", "SEA", "SF"};
}
// The visitors' picks with game `game` (1..13) picked otherwise.
inline Picks visitorsBut(int game) {
    Picks picks = visitorsPicks();
    picks[std::size_t(game - 1)] = homesPicks()[std::size_t(game - 1)];
    return picks;
}

inline Pool& schedulePool(Pool& pool) {
    pool.schedule.setGamesPerWeek(Week, Games);
    pool.players = std::make_unique<PlayerList>();
    return pool;
}

inline PlayerRecord& addPlayer(Pool& pool, const std::string& name, const Picks& picks,
                               int tiebreaker) {
    auto player = std::make_unique<PlayerRecord>(name, true);
    PlayerRecord& added = *player;
    WeekPicks& week = added.week(Week);
    for (std::size_t slot = 0; slot < picks.size(); ++slot)
        week.picks[slot] = league1995().TeamIdFromText(picks[slot]);
    week.tiebreaker = std::int16_t(tiebreaker);
    // Picks left in the slots the week does not use show nowhere.
    week.picks[Games] = week.picks[Games + 1] = TeamId(1);
    pool.players->insert(std::move(player));
    return added;
}

} // namespace varno::entry::all_picks_fixture
