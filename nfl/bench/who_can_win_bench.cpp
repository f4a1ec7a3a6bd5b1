// Who can still win for a 15-game week with every game still open and 150 players
// whose random picks and guesses keep most of them in with a chance. The spreads are
// half points under the Favorite method, so no result credits everybody; in the harder
// case players leave games unpicked, which leaves them games they gain nothing from
// whatever the result, and those are searched.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "core/player_record.h"
#include "core/schedule.h"
#include "nfl/who_can_win.h"

namespace varno::nfl {
namespace {

constexpr int Week = 9;
constexpr int Players = 150;

struct Pool {
    PoolSchedule schedule;
    PlayerList players;
};

// `missing`: the percentage of picks left out.
std::unique_ptr<Pool> makePool(int missing) {
    std::mt19937 random(7);
    auto pool = std::make_unique<Pool>();
    pool->schedule.setGamesPerWeek(Week, SlotsPerWeek);
    for (int slot = 0; slot < SlotsPerWeek; ++slot) {
        GameRecord& game = pool->schedule.game(Week, slot);
        game.setVisitor(TeamId(2 * slot + 1));
        game.setHome(TeamId(2 * slot + 2));
        game.setWinner(NoTeam);
        game.setWinPoints(-1);
        game.setLosePoints(-1);
        game.setSpread(slot % 2 ? 3.5 : 106.5);
    }
    pool->players.insert(std::make_unique<PlayerRecord>(ConsensusPoolName, true));
    for (int i = 0; i < Players; ++i) {
        auto player =
            std::make_unique<PlayerRecord>("P" + std::to_string(10000 + i).substr(1), true);
        WeekPicks& picks = player->week(Week);
        for (int slot = 0; slot < SlotsPerWeek; ++slot) {
            const GameRecord& game = pool->schedule.game(Week, slot);
            picks.picks[std::size_t(slot)] = int(random() % 100) < missing ? NoTeam
                                             : random() % 2                ? game.visitor()
                                                                           : game.home();
        }
        picks.tiebreaker = std::int16_t(20 + random() % 40);
        pool->players.insert(std::move(player));
    }
    return pool;
}

void BM_WhoCanWin(benchmark::State& state) {
    const std::unique_ptr<Pool> pool = makePool(int(state.range(0)));
    const ScoringRules rules{true, SpreadMethod::Favorite};
    int alive = 0;
    for (auto _ : state) {
        WhoCanWin found = WhoCanWin::find(pool->schedule, pool->players, Week, rules);
        alive = 0;
        for (const PlayerChance& chance : found.players)
            alive += chance.chance != WinChance::Out;
        benchmark::DoNotOptimize(found);
    }
    state.counters["alive"] = alive;
}
// 0: every game picked; 30, 60 and 90: that share of the picks left out.
BENCHMARK(BM_WhoCanWin)->Arg(0)->Arg(30)->Arg(60)->Arg(90)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace varno::nfl

BENCHMARK_MAIN();
