// SPDX-License-Identifier: MIT
#pragma once
// The 1995 season with results and point spreads of every kind the results and spread
// dialogs store, drawn from a fixed seed: wins on either side with and without scores
// (or with the winner's alone),
// ties, games still to play, favourites on either side in whole and half points, pick 'em.
#include <random>

#include "core/tests/season_1995.h"

namespace varno::testing {

// `cleared`: games without a result hold the -1 scores the results dialog leaves in
// them; otherwise the 0 of a new schedule.
inline PoolSchedule season1995WithResults(bool cleared = false) {
    PoolSchedule season = season1995("schedule.csv");
    std::mt19937 random(1995);
    auto below = [&](int n) { return int(random() % unsigned(n)); };
    for (int week = 1; week <= WeeksOffered; ++week) {
        for (int slot = 0; slot < season.gamesPerWeek(week); ++slot) {
            GameRecord& game = season.game(week, slot);
            const TeamId winner = below(2) ? game.visitor() : game.home();
            const int losePoints = below(35);
            switch (below(6)) {
            case 0: // still to play
                if (cleared) {
                    game.setWinPoints(-1);
                    game.setLosePoints(-1);
                }
                break;
            case 1:
                game.setWinner(TieTeam);
                game.setWinPoints(std::int16_t(losePoints));
                game.setLosePoints(std::int16_t(losePoints));
                break;
            case 2: // a winner entered without the score
                game.setWinner(winner);
                game.setWinPoints(-1);
                game.setLosePoints(-1);
                break;
            default: // now and then the winner's points alone, an empty losing box kept
                game.setWinner(winner);
                game.setWinPoints(std::int16_t(losePoints + 1 + below(30)));
                game.setLosePoints(std::int16_t(losePoints == 34 ? -1 : losePoints));
            }
            const double halves = (1 + below(199)) / 2.0; // 0.5 .. 99.5
            switch (below(5)) {
            case 0: // pick 'em or none: both store 0
                break;
            case 1:
                game.setSpread(halves);
                break;
            case 2:
                game.setSpread(100.0 + halves);
                break;
            default: // whole points, either side
                game.setSpread((below(2) ? 100.0 : 0.0) + 1 + below(20));
            }
        }
    }
    return season;
}

} // namespace varno::testing
