// SPDX-License-Identifier: MIT
#include "nfl/bench/open_week_pool.h"

#include <random>
#include <string>

#include "core/player_record.h"
#include "core/schedule.h"

namespace varno::nfl::bench {

// Fills a schedule for the given league with unplayed games, then adds the consensus player and
// the random ones, whose picks are drawn from that schedule's teams. The league has to be set on
// the schedule first, because assigning a new schedule replaces whatever was entered before.
std::unique_ptr<Pool> openWeekPool(int missing, int players, const League& league) {
    // The fixed seed makes runs comparable: with the same league and share of missing picks, a
    // larger pool begins with the very players of a smaller one.
    std::mt19937 random(7);
    auto pool = std::make_unique<Pool>();
    pool->schedule = PoolSchedule(league);
    const int slots = league.slotsPerWeek;
    pool->schedule.setGamesPerWeek(OpenWeek, slots);
    for (int slot = 0; slot < slots; ++slot) {
        GameRecord& game = pool->schedule.game(OpenWeek, slot);
        // 1995: teams 2g+1 and 2g+2; the NFL's numbers step over the tie's.
        game.setVisitor(league.teams()[std::size_t(2 * slot)]);
        game.setHome(league.teams()[std::size_t(2 * slot + 1)]);
        game.setWinner(NoTeam);
        game.setWinPoints(-1);
        game.setLosePoints(-1);
        game.setSpread(slot % 2 ? 3.5 : 106.5);
    }
    pool->players = std::make_unique<PlayerList>();
    pool->players->insert(std::make_unique<PlayerRecord>(ConsensusPoolName, true, league));
    for (int i = 0; i < players; ++i) {
        // P0000, P0001, ...: a pool name has at most five characters.
        auto player =
            std::make_unique<PlayerRecord>("P" + std::to_string(10000 + i).substr(1), true, league);
        WeekPicks& picks = player->week(OpenWeek);
        for (int slot = 0; slot < slots; ++slot) {
            const GameRecord& game = pool->schedule.game(OpenWeek, slot);
            // With missing at 30, draws 0 to 29 leave the pick out; 0 leaves out none and 100 all.
            // A second draw, made only for a pick that is kept, chooses the side.
            picks.picks[std::size_t(slot)] = int(random() % 100) < missing ? NoTeam
                                             : random() % 2                ? game.visitor()
                                                                           : game.home();
        }
        // Guesses run from 20 to 59, so larger pools are bound to repeat some.
        picks.tiebreaker = std::int16_t(20 + random() % 40);
        pool->players->insert(std::move(player));
    }
    return pool;
}

} // namespace varno::nfl::bench
