// SPDX-License-Identifier: MIT
// Monday possibilities for a 15-game week with the Monday game open, every player
// among the leaders of one column or the other and every guess different: the most
// work the ranges can be given.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/player_record.h"
#include "core/schedule.h"
#include "nfl/monday_possibilities.h"

namespace varno::nfl {
namespace {

// Builds one pool before the timing starts and then projects the same week from it again and
// again, so only MondayPossibilities::project is measured. All players pick the winners of the
// finished games and differ just in the Monday pick and the guess, which keeps them level until
// Monday.
constexpr int Week = 9;

struct Pool {
    PoolSchedule schedule;
    PlayerList players;
};

std::unique_ptr<Pool> makePool(int count) {
    auto pool = std::make_unique<Pool>();
    pool->schedule.setGamesPerWeek(Week, SlotsPerWeek);
    for (int slot = 0; slot < SlotsPerWeek; ++slot) {
        GameRecord& game = pool->schedule.game(Week, slot);
        game.setVisitor(TeamId(2 * slot + 1));
        game.setHome(TeamId(2 * slot + 2));
        // The last slot is the open game: no winner, and -1 for both scores.
        const bool monday = slot == SlotsPerWeek - 1;
        game.setWinner(monday ? NoTeam : game.visitor());
        game.setWinPoints(monday ? -1 : 24);
        game.setLosePoints(monday ? -1 : 17);
        game.setSpread(3.0);
    }
    pool->players.insert(std::make_unique<PlayerRecord>(ConsensusPoolName, true));
    // The name drops the leading 1 of 10000 + i, so 7 gives P0007; from 10000 players on, names
    // would repeat.
    for (int i = 0; i < count; ++i) {
        auto player =
            std::make_unique<PlayerRecord>("P" + std::to_string(10000 + i).substr(1), true);
        WeekPicks& picks = player->week(Week);
        for (int slot = 0; slot < SlotsPerWeek; ++slot)
            picks.picks[std::size_t(slot)] = pool->schedule.game(Week, slot).visitor();
        // Odd players take the Monday home team, even ones keep the visitor, splitting the pool in
        // half.
        if (i % 2)
            picks.picks[SlotsPerWeek - 1] = pool->schedule.game(Week, SlotsPerWeek - 1).home();
        picks.tiebreaker = std::int16_t(i);
        pool->players.insert(std::move(player));
    }
    return pool;
}

void BM_MondayPossibilities(benchmark::State& state) {
    const std::unique_ptr<Pool> pool = makePool(int(state.range(0)));
    const ScoringRules rules{true, SpreadMethod::Both};
    for (auto _ : state) {
        MondayPossibilities possibilities =
            MondayPossibilities::project(pool->schedule, pool->players, Week, rules);
        benchmark::DoNotOptimize(possibilities);
    }
}
// Ten times the players shows how the time grows with the pool.
BENCHMARK(BM_MondayPossibilities)->Arg(150)->Arg(1500)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace varno::nfl

BENCHMARK_MAIN();
