// SPDX-License-Identifier: MIT
// Weekly and season standings through week 17, every player with a full set of picks.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "core/player_record.h"
#include "core/schedule.h"
#include "core/standings.h"
#include "core/user_port.h"
#include "testing/silent_port.h"

namespace varno {
namespace {

using testing::SilentPort;

struct Season {
    PoolSchedule schedule;
    PlayerList players;
};

// 17 weeks of 15 decided games with half-point and whole-point spreads, and `count`
// players (plus the consensus player) with random picks and tiebreakers.
std::unique_ptr<Season> makeSeason(int count) {
    auto season = std::make_unique<Season>();
    std::mt19937 random(1995);
    for (int week = 1; week <= WeeksOffered; ++week) {
        for (int slot = 0; slot < SlotsPerWeek; ++slot) {
            GameRecord& game = season->schedule.game(week, slot);
            game.setVisitor(TeamId(2 * slot + 1));
            game.setHome(TeamId(2 * slot + 2));
            const bool visitorWins = random() % 2 == 0;
            game.setWinner(visitorWins ? game.visitor() : game.home());
            game.setWinPoints(std::int16_t(17 + random() % 20));
            game.setLosePoints(std::int16_t(random() % 17));
            game.setSpread(double(random() % 28) / 2.0 + (random() % 2 ? 100.0 : 0.0));
        }
    }
    season->players.insert(std::make_unique<PlayerRecord>(ConsensusPoolName, true));
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "P%04d", i % 10000);
        auto player = std::make_unique<PlayerRecord>(name, true);
        for (int week = 1; week <= WeeksOffered; ++week) {
            WeekPicks& picks = player->week(week);
            for (int slot = 0; slot < SlotsPerWeek; ++slot)
                picks.picks[slot] = TeamId(2 * slot + 1 + random() % 2);
            picks.tiebreaker = std::int16_t(20 + random() % 40);
        }
        season->players.insert(std::move(player));
    }
    return season;
}

const ScoringRules rules{true, SpreadMethod::Both};

// Weekly and season standings share compute()'s signature; the pool size is the argument.
template <class Standings> void computeThroughWeek17(benchmark::State& state) {
    const auto season = makeSeason(int(state.range(0)));
    SilentPort port;
    for (auto _ : state) {
        Standings standings =
            Standings::compute(season->schedule, season->players, WeeksOffered, rules, port);
        benchmark::DoNotOptimize(standings);
    }
}

void weeklyStandings(benchmark::State& state) {
    computeThroughWeek17<WeeklyStandings>(state);
}
void seasonStandings(benchmark::State& state) {
    computeThroughWeek17<SeasonStandings>(state);
}

BENCHMARK(weeklyStandings)->Arg(150)->Arg(1500)->Unit(benchmark::kMicrosecond);
BENCHMARK(seasonStandings)->Arg(150)->Arg(1500)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace varno

BENCHMARK_MAIN();
