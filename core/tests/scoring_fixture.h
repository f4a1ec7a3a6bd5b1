// SPDX-License-Identifier: MIT
#pragma once
// A small pool for the scoring tests, of either league: a schedule whose games are filled
// on request and a player list, with helpers that give a player a chosen number of
// correct picks.
#include <memory>
#include <string_view>

#include "core/player_record.h"
#include "core/schedule.h"

namespace varno::testing {

struct ScoringPool {
    explicit ScoringPool(const League& league = league1995()) : schedule(league) {}

    PoolSchedule schedule;
    PlayerList players;

    // The player of that pool name, added when not yet there.
    PlayerRecord& add(std::string_view poolName) {
        if (PlayerRecord* existing = players.find(poolName))
            return *existing;
        players.insert(std::make_unique<PlayerRecord>(poolName, true, schedule.league()));
        return *players.find(poolName);
    }

    // Game g of the week: the league's team 2g+1 visiting its team 2g+2 in number order
    // (1995: numbers 2g+1 and 2g+2; the NFL's 16th game is TEN 32 at WAS 33). With a
    // result the visitor wins 20-10 (no spreads, so the visitor earns the credit).
    static constexpr TeamId visitorOf(int slot) { return TeamId(2 * slot + 1); }
    static constexpr TeamId homeOf(int slot) { return TeamId(2 * slot + 2); }
    TeamId visitor(int slot) const { return schedule.league().teams()[std::size_t(2 * slot)]; }
    TeamId home(int slot) const { return schedule.league().teams()[std::size_t(2 * slot + 1)]; }

    void fillWeek(int week, int games, bool withResults = true) {
        schedule.setGamesPerWeek(week, games);
        for (int slot = 0; slot < games; ++slot) {
            GameRecord& game = schedule.game(week, slot);
            game.setVisitor(visitor(slot));
            game.setHome(home(slot));
            game.setWinner(withResults ? visitor(slot) : NoTeam);
            game.setWinPoints(withResults ? 20 : -1);
            game.setLosePoints(withResults ? 10 : -1);
        }
    }

    // Visitors for the first `right` games, home teams for the rest of the week.
    void pickRight(PlayerRecord& player, int week, int right) {
        const int games = schedule.gamesPerWeek(week);
        for (int slot = 0; slot < games; ++slot)
            player.week(week).picks[slot] = slot < right ? visitor(slot) : home(slot);
    }
};

} // namespace varno::testing
