// SPDX-License-Identifier: MIT
#pragma once
// A pool of either league for the entry tests that run over both, shared by the
// sessions' and the dialogs' tests: every offered week full, game slot s of each week
// the league's teams 2s at 2s + 1 in number order, so that the last game is the league's
// two highest numbers (1995: TAB 29 at WAS 30; NFL: TEN 32 at WAS 33); players ANN and
// ZED and the consensus player, all of the league.
#include <memory>
#include <ostream>
#include <string>

#include "core/pool.h"

namespace varno::entry::league_pool {

// What a test expects of a league, written down as the user sees it.
struct LeagueCase {
    // A function, not the league itself: the cases are built before main, when the
    // leagues' tables may not be filled in yet.
    const League& (*league)();
    const char* name;
    int fewestGames;
    int mostGames;
    int weeks;
    // The last game's visitor and home as the dialogs show them.
    const char* lastVisitor;
    const char* lastHome;
    TeamId lastVisitorId;
    TeamId lastHomeId;
};

inline const LeagueCase Cases[] = {
    {&league1995, "League1995", 10, 15, 17, "TAB", "WAS", 29, 30},
    {&leagueNfl, "Nfl", 12, 16, 18, "TEN", "WAS", 32, 33},
};

inline void PrintTo(const LeagueCase& c, std::ostream* out) {
    *out << c.name;
}

inline TeamId visitorOf(const League& league, int slot) {
    return league.teams()[std::size_t(2 * slot)];
}
inline TeamId homeOf(const League& league, int slot) {
    return league.teams()[std::size_t(2 * slot + 1)];
}

inline void fillLeaguePool(Pool& pool, const League& league) {
    pool.schedule = PoolSchedule(league);
    for (int week = 1; week <= league.weeksOffered; ++week) {
        pool.schedule.setGamesPerWeek(week, league.slotsPerWeek);
        for (int slot = 0; slot < league.slotsPerWeek; ++slot) {
            pool.schedule.game(week, slot).setVisitor(visitorOf(league, slot));
            pool.schedule.game(week, slot).setHome(homeOf(league, slot));
        }
    }
    pool.players = std::make_unique<PlayerList>();
    for (const char* name : {"ANN", "ZED"})
        pool.players->insert(std::make_unique<PlayerRecord>(name, true, league));
    pool.players->insert(makeConsensusPlayer(league));
}

} // namespace varno::entry::league_pool
