// SPDX-License-Identifier: MIT
#pragma once
// A schedule for the NFL utilities' tests: games placed by week and slot, with or without
// their result.
#include "core/schedule.h"
#include "core/teams.h"

namespace varno::nfl::testing {

inline constexpr TeamId Atl = 1, Az = 2, Buf = 3, Chi = 5, Dal = 8, Den = 9, Det = 10, Gb = 11,
                        Kc = 15, Mia = 16, Min = 17, Ne = 18, Nyg = 20, Nyj = 21, Phi = 23, Sf = 27,
                        Tab = 29, Was = 30;

struct NflSchedule {
    explicit NflSchedule(const League& league = league1995()) : schedule(league) {}

    PoolSchedule schedule;

    GameRecord& game(int week, int slot, TeamId visitor, TeamId home) {
        GameRecord& g = schedule.game(week, slot);
        g.setVisitor(visitor);
        g.setHome(home);
        g.setWinner(NoTeam);
        g.setWinPoints(-1);
        g.setLosePoints(-1);
        return g;
    }
    // A game with its result; the points are the winner's first, as the results dialog
    // stores them (for a tie, both the same).
    GameRecord& result(int week, int slot, TeamId visitor, TeamId home, TeamId winner,
                       int winPoints, int losePoints) {
        GameRecord& g = game(week, slot, visitor, home);
        g.setWinner(winner);
        g.setWinPoints(std::int16_t(winPoints));
        g.setLosePoints(std::int16_t(losePoints));
        return g;
    }
};

} // namespace varno::nfl::testing
