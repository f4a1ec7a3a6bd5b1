// SPDX-License-Identifier: MIT
#include "nfl/who_can_win.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <tuple>

#include "core/format_text.h"
#include "core/scoring.h"
#include "core/standings.h"
#include "nfl/monday_possibilities.h"
#include "nfl/rival_search.h"

namespace varno::nfl {

namespace {

struct Contender {
    std::string poolName;
    std::array<TeamId, MaxSlotsPerWeek> picks{};
    int guess = -1;
    int decided = 0; // correct picks in the games before Monday that have their result
    // Worked out once per player, since every other player's search weighs him: per
    // option index, the open games (bits in the order of Week::open) whose option credits
    // his pick; per open game, the last option crediting it (RivalLimits::NotCredited:
    // none does).
    std::vector<std::uint16_t> creditedIn;
    std::array<std::int8_t, MaxSlotsPerWeek> creditingOption{};
    std::uint16_t creditable = 0; // the open games some option of which credits his pick
};

// A result of the Monday game as the search tries it: its credit, and either the
// totals a score can give it or, once the game is played, its one total (-1 without
// scores, which leaves every distance 0).
struct MondayResult {
    TeamId credited = NoTeam;
    Totals totals;
    std::optional<int> playedTotal;
};

// The week as the search sees it: the players, the open games and the Monday results.
struct Week {
    std::vector<Contender> contenders;
    std::vector<OpenGame> open;
    std::vector<MondayResult> monday;
    int mondaySlot = 0;
};

// Bits set in a set of open games; a table, since the machine need not count them itself
// and this runs for every pair of players.
int bitsSet(std::uint16_t games) {
    static constexpr auto ByteBits = [] {
        std::array<std::uint8_t, 256> bits{};
        for (std::size_t byte = 0; byte < bits.size(); ++byte)
            bits[byte] = std::uint8_t(std::popcount(byte));
        return bits;
    }();
    return ByteBits[games & 0xFF] + ByteBits[games >> 8];
}

// The totals worth trying for a player: the nearest his guess on either side. Moving a
// total away from his guess only brings rivals nearer than him, never fewer.
std::vector<int> nearestTotals(const MondayResult& result, int guess) {
    if (result.playedTotal)
        return {*result.playedTotal};
    int below = -1, above = -1;
    for (int total = 0; total < TotalsCount; ++total) {
        if (!result.totals.test(std::size_t(total)))
            continue;
        if (total <= guess)
            below = total;
        if (total >= guess && above < 0)
            above = total;
    }
    std::vector<int> totals;
    if (below >= 0)
        totals.push_back(below);
    if (above >= 0 && above != below)
        totals.push_back(above);
    return totals;
}

// For the player, the credit of each open game that is at least as good for him as any
// other against every rival at once: his own pick where a result credits it (his
// rivals gain from it only where they picked the same), else a result that credits
// everybody (he gains what all gain), else one that credits nobody. -1 where the game
// can only credit teams he did not pick: those are searched.
std::vector<int> bestCredits(const Week& week, const Contender& player) {
    std::vector<int> best(week.open.size(), -1);
    for (std::size_t g = 0; g < week.open.size(); ++g) {
        const std::vector<ResultCredit>& credits = week.open[g].credits;
        const TeamId pick = player.picks[std::size_t(week.open[g].slot)];
        auto find = [&](auto wanted) {
            const auto it = std::find_if(credits.begin(), credits.end(), wanted);
            return it == credits.end() ? -1 : int(it - credits.begin());
        };
        best[g] = find([pick](const ResultCredit& c) {
            return c.credited != TieTeam && pickIsCorrect(c.credited, pick);
        });
        if (best[g] < 0)
            best[g] = find([](const ResultCredit& c) { return c.credited == TieTeam; });
        if (best[g] < 0)
            best[g] = find([](const ResultCredit& c) { return c.credited == NoTeam; });
    }
    return best;
}

struct Found {
    std::vector<TeamId> credits; // per open game
    std::size_t monday = 0;      // index into Week::monday
};

// Sets of results that make `player` win the week outright (`chance` Outright) or be
// among its winners (Share): one for each Monday result that can, none when nothing can.
std::vector<Found> search(const Week& week, std::size_t p, WinChance chance) {
    const Contender& player = week.contenders[p];
    const std::size_t count = week.contenders.size();
    const std::vector<int> best = bestCredits(week, player);
    std::vector<std::size_t> free;
    std::vector<int> options;
    for (std::size_t g = 0; g < best.size(); ++g)
        if (best[g] < 0) {
            free.push_back(g);
            options.push_back(int(week.open[g].credits.size()));
        }

    std::uint16_t freeGames = 0;
    for (const std::size_t g : free)
        freeGames |= std::uint16_t(1u << g);
    // The games decided by the best credits, by the option taken.
    std::vector<std::uint16_t> taking(player.creditedIn.size(), 0);
    for (std::size_t g = 0; g < best.size(); ++g)
        if (best[g] >= 0)
            taking[std::size_t(best[g])] |= std::uint16_t(1u << g);
    const auto gained = [&taking](const Contender& contender) {
        int correct = contender.decided;
        for (std::size_t option = 0; option < taking.size(); ++option)
            correct += bitsSet(contender.creditedIn[option] & taking[option]);
        return correct;
    };

    // What each rival scores less than the player before the free games and the Monday
    // game, and which option of each free game credits him. A rival so far behind that
    // neither the free games nor the Monday game can bring him level is left out of the
    // weighing below: that is most of them in a large pool.
    const int own = gained(player);
    std::vector<int> lead;
    std::vector<int> creditables; // free games that can credit him at all
    // Kept beside the rows: the loops over the Monday results and totals read nothing else.
    std::vector<TeamId> mondayPicks;
    std::vector<int> guesses;
    std::vector<std::int8_t> rows;
    for (std::size_t q = 0; q < count; ++q) {
        const Contender& rival = week.contenders[q];
        const int ahead = own - gained(rival);
        const int creditable = bitsSet(rival.creditable & freeGames);
        // The Monday game and the tiebreaker take at most two from his lead.
        if (q == p || ahead - 2 >= creditable)
            continue;
        lead.push_back(ahead);
        creditables.push_back(creditable);
        mondayPicks.push_back(rival.picks[std::size_t(week.mondaySlot)]);
        guesses.push_back(rival.guess);
        for (const std::size_t g : free)
            rows.push_back(rival.creditingOption[g]);
    }
    const std::size_t monday = std::size_t(week.mondaySlot);
    std::vector<int> mondayLead(lead.size());
    std::vector<Found> ways;
    for (std::size_t m = 0; m < week.monday.size(); ++m) {
        const TeamId credited = week.monday[m].credited;
        bool behind = false;
        for (std::size_t r = 0; r < lead.size(); ++r) {
            mondayLead[r] = lead[r] + pickIsCorrect(credited, player.picks[monday]) -
                            pickIsCorrect(credited, mondayPicks[r]);
            behind = behind || mondayLead[r] < 0;
        }
        if (behind)
            continue;
        for (const int total : nearestTotals(week.monday[m], player.guess)) {
            const int distance = tiebreakerDistance(total, player.guess);
            RivalLimits limits(options);
            for (std::size_t r = 0; r < lead.size(); ++r) {
                // A rival level on points must lose the tiebreaker to him: outright, be
                // farther from the total; to share, be no nearer.
                const int rivalDistance = tiebreakerDistance(total, guesses[r]);
                const bool level = chance == WinChance::Outright ? rivalDistance > distance
                                                                 : rivalDistance >= distance;
                limits.addRival(mondayLead[r] - (level ? 0 : 1),
                                free.empty() ? nullptr : &rows[r * free.size()], creditables[r]);
            }
            const std::optional<std::vector<int>> chosen = limits.choose();
            if (!chosen)
                continue;
            Found found;
            found.monday = m;
            std::vector<int> taken = best;
            for (std::size_t f = 0; f < free.size(); ++f)
                taken[free[f]] = (*chosen)[f];
            for (std::size_t g = 0; g < taken.size(); ++g)
                found.credits.push_back(week.open[g].credits[std::size_t(taken[g])].credited);
            ways.push_back(std::move(found));
            break;
        }
    }
    return ways;
}

// The Monday totals at which the found results give the player his chance.
Totals totalsFor(const Week& week, std::size_t p, const Found& found, WinChance chance) {
    const MondayResult& monday = week.monday[found.monday];
    auto score = [&](const Contender& contender) {
        int correct = contender.decided +
                      pickIsCorrect(monday.credited, contender.picks[std::size_t(week.mondaySlot)]);
        for (std::size_t g = 0; g < week.open.size(); ++g)
            correct +=
                pickIsCorrect(found.credits[g], contender.picks[std::size_t(week.open[g].slot)]);
        return correct;
    };
    const Contender& player = week.contenders[p];
    const int points = score(player);
    std::vector<int> levelGuesses;
    for (std::size_t q = 0; q < week.contenders.size(); ++q)
        if (q != p && score(week.contenders[q]) == points)
            levelGuesses.push_back(week.contenders[q].guess);
    Totals totals;
    for (int total = 0; total < TotalsCount; ++total) {
        if (!monday.totals.test(std::size_t(total)))
            continue;
        const int distance = tiebreakerDistance(total, player.guess);
        totals.set(std::size_t(total),
                   std::all_of(levelGuesses.begin(), levelGuesses.end(), [&](int guess) {
                       const int rival = tiebreakerDistance(total, guess);
                       return chance == WinChance::Outright ? rival > distance : rival >= distance;
                   }));
    }
    return totals;
}

} // namespace

WhoCanWin WhoCanWin::find(const PoolSchedule& schedule, const PlayerList& players, int week,
                          const ScoringRules& rules) {
    WhoCanWin result;
    result.week = week;
    result.rules = rules;
    const int games = scoredGames(schedule, week);
    if (games == 0) {
        result.refusal = formatText(NoGamesText, week);
        return result;
    }

    Week state;
    state.mondaySlot = games - 1;
    PoolWinnerSlots winners{};
    PoolWinners(schedule, week, rules, winners);
    for (int slot = 0; slot < games - 1; ++slot) {
        const GameRecord& game = schedule.game(week, slot);
        if (game.winnerValue() == NoTeam)
            state.open.push_back({slot, game, resultCredits(game, rules)});
    }
    result.monday = schedule.game(week, games - 1);
    result.mondayOpen = result.monday.winnerValue() == NoTeam;
    if (result.mondayOpen) {
        result.mondayCredits = resultCredits(result.monday, rules);
        for (const ResultCredit& credit : result.mondayCredits)
            state.monday.push_back({credit.credited, credit.totals, std::nullopt});
    } else {
        state.monday.push_back({winners[std::size_t(games - 1)], {}, schedule.MondayTotal(week)});
    }

    std::size_t options = 0;
    for (const OpenGame& open : state.open)
        options = std::max(options, open.credits.size());
    for (std::size_t i = 0; i < players.count(); ++i) {
        const PlayerRecord* record = players.record(i);
        if (record == nullptr || record->isConsensus())
            continue;
        const WeekPicks& picks = record->week(week);
        Contender contender;
        contender.poolName = record->poolName();
        std::copy(picks.picks.begin(), picks.picks.end(), contender.picks.begin());
        contender.guess = picks.tiebreaker;
        for (int slot = 0; slot < games - 1; ++slot)
            contender.decided += pickIsCorrect(winners[std::size_t(slot)], picks.picks[slot]);
        contender.creditedIn.assign(options, 0);
        contender.creditingOption.fill(RivalLimits::NotCredited);
        for (std::size_t g = 0; g < state.open.size(); ++g) {
            const std::vector<ResultCredit>& credits = state.open[g].credits;
            const TeamId pick = contender.picks[std::size_t(state.open[g].slot)];
            for (std::size_t option = 0; option < credits.size(); ++option)
                if (pickIsCorrect(credits[option].credited, pick)) {
                    contender.creditedIn[option] |= std::uint16_t(1u << g);
                    contender.creditingOption[g] = std::int8_t(option);
                    contender.creditable |= std::uint16_t(1u << g);
                }
        }
        state.contenders.push_back(std::move(contender));
    }

    for (std::size_t p = 0; p < state.contenders.size(); ++p) {
        PlayerChance chance;
        chance.poolName = state.contenders[p].poolName;
        for (const WinChance tried : {WinChance::Outright, WinChance::Share}) {
            // The way shown is the plainest: one where the Monday total does not matter,
            // then one where his own Monday pick comes in, then the most totals.
            std::tuple<bool, bool, std::size_t> plainest{};
            for (const Found& found : search(state, p, tried)) {
                const MondayResult& monday = state.monday[found.monday];
                const Totals totals =
                    result.mondayOpen ? totalsFor(state, p, found, tried) : Totals{};
                const std::tuple plainness{
                    totals == monday.totals,
                    bool(pickIsCorrect(monday.credited,
                                       state.contenders[p].picks[std::size_t(state.mondaySlot)])),
                    totals.count()};
                if (chance.chance != WinChance::Out && plainness <= plainest)
                    continue;
                plainest = plainness;
                chance.chance = tried;
                chance.credits = found.credits;
                chance.mondayCredit = monday.credited;
                chance.mondayTotals = totals;
            }
            if (chance.chance != WinChance::Out)
                break;
        }
        result.players.push_back(std::move(chance));
    }
    result.openGames = std::move(state.open);
    return result;
}

} // namespace varno::nfl
