// SPDX-License-Identifier: MIT
// Weekly and season standings through week 17, every player with a full set of picks;
// and scoring a week of the NFL's 18 weeks of 16 games against the same for 1995.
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
#include "testing/bench_timing.h"
#include "testing/silent_port.h"

namespace varno {
namespace {

using testing::SilentPort;

struct Season {
    explicit Season(const League& league) : schedule(league) {}
    PoolSchedule schedule;
    PlayerList players;
};

// The league's offered weeks of all its games decided, with half-point and whole-point
// spreads, and `count` players (plus the consensus player) with random picks and
// tiebreakers, `missing` percent of the picks left out.
std::unique_ptr<Season> makeSeason(int count, const League& league = league1995(),
                                   int missing = 0) {
    auto season = std::make_unique<Season>(league);
    std::mt19937 random(1995);
    const std::vector<TeamId>& teams = league.teams();
    for (int week = 1; week <= league.weeksOffered; ++week) {
        for (int slot = 0; slot < league.slotsPerWeek; ++slot) {
            GameRecord& game = season->schedule.game(week, slot);
            game.setVisitor(teams[std::size_t(2 * slot)]);
            game.setHome(teams[std::size_t(2 * slot + 1)]);
            const bool visitorWins = random() % 2 == 0;
            game.setWinner(visitorWins ? game.visitor() : game.home());
            game.setWinPoints(std::int16_t(17 + random() % 20));
            game.setLosePoints(std::int16_t(random() % 17));
            game.setSpread(double(random() % 28) / 2.0 + (random() % 2 ? 100.0 : 0.0));
        }
    }
    season->players.insert(std::make_unique<PlayerRecord>(ConsensusPoolName, true, league));
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "P%04d", i % 10000);
        auto player = std::make_unique<PlayerRecord>(name, true, league);
        for (int week = 1; week <= league.weeksOffered; ++week) {
            WeekPicks& picks = player->week(week);
            for (int slot = 0; slot < league.slotsPerWeek; ++slot) {
                const TeamId pick = teams[std::size_t(2 * slot) + random() % 2];
                picks.picks[slot] = missing > 0 && int(random() % 100) < missing ? NoTeam : pick;
            }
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
        Standings standings = Standings::compute(season->schedule, season->players,
                                                 league1995().weeksOffered, rules, port);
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

// The weekly standings of the league's last week score every player's weeks through it.
double secondsToScore(Season& season, SilentPort& port) {
    const auto start = testing::BenchClock::now();
    WeeklyStandings standings = WeeklyStandings::compute(
        season.schedule, season.players, season.schedule.league().weeksOffered, rules, port);
    benchmark::DoNotOptimize(standings);
    return testing::secondsSince(start);
}

// A full NFL pool (150 players, 18 weeks of 16 games) against a 1995 pool of 150 (17 of
// 15), 60 % of the picks left out, scored in turn in the same run (medians). The NFL
// holds 18 * 16 / (17 * 15) = 1.13 times the picks; `ratio` is NFL over 1995 and
// `ratio_per_pick` the same for each pick scored.
void BM_ScoringNflAgainst1995(benchmark::State& state) {
    const auto season1995 = makeSeason(int(state.range(0)), league1995(), 60);
    const auto nfl = makeSeason(int(state.range(0)), leagueNfl(), 60);
    SilentPort port;
    std::vector<double> times1995, nflTimes;
    for (auto _ : state) {
        times1995.push_back(secondsToScore(*season1995, port));
        nflTimes.push_back(secondsToScore(*nfl, port));
        state.SetIterationTime(nflTimes.back());
    }
    const double median1995 = testing::median(times1995), nflMedian = testing::median(nflTimes);
    const double picks1995 = 17.0 * 15, nflPicks = 18.0 * 16;
    state.counters["league_1995_us"] = 1e6 * median1995;
    state.counters["nfl_us"] = 1e6 * nflMedian;
    state.counters["ratio"] = nflMedian / median1995;
    state.counters["ratio_per_pick"] = (nflMedian / nflPicks) / (median1995 / picks1995);
}
BENCHMARK(BM_ScoringNflAgainst1995)->Arg(150)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace varno

BENCHMARK_MAIN();
