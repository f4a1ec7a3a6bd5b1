// SPDX-License-Identifier: MIT
// Who can still win: what an open game's results can credit, the verdicts and ways to
// win held against a search over every result the open games can have (scored by the
// weekly standings themselves) and against the Monday possibilities, the listing.
#include "nfl/who_can_win.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "core/standings.h"
#include "core/tests/scoring_fixture.h"
#include "nfl/monday_possibilities.h"
#include "nfl/tests/range_reading.h"
#include "nfl/who_can_win_listing.h"
#include "testing/scripted_port.h"

namespace varno::nfl {
namespace {

using varno::testing::ScoringPool;

std::string creditsText(const GameRecord& game, const ScoringRules& rules) {
    std::string text;
    for (const ResultCredit& credit : resultCredits(game, rules))
        text +=
            (text.empty() ? "" : "; ") +
            (credit.credited == TieTeam ? "everybody" : teamName(league1995(), credit.credited)) +
            ": " + totalsText(credit.totals);
    return text;
}

// Team 1 (ATL) visits team 2 (AZ); a spread above 100 favours AZ.
TEST(ResultCredits, EachCreditWithTheTotalsARealScoreGives) {
    const struct {
        bool spreadOn;
        SpreadMethod method;
        double spread;
        const char* credits;
    } cases[] = {
        {false, SpreadMethod::Favorite, 3.0,
         "ATL: total 1 or more; AZ: total 1 or more; everybody: any even total"},
        // A favourite covering 3 needs a margin of 3, so a total of 3 at least; the
        // underdog takes every other score, 0-0 included.
        {true, SpreadMethod::Favorite, 3.0, "ATL: total 3 or more; AZ: any total"},
        {true, SpreadMethod::Underdog, 3.0, "ATL: total 4 or more; AZ: any total"},
        // The push: ATL by exactly 3, so an odd total of 3 or more.
        {true, SpreadMethod::Both, 3.0,
         "ATL: total 4 or more; AZ: any total; everybody: odd total 3 or more"},
        {true, SpreadMethod::Both, 106.0,
         "ATL: any total; AZ: total 7 or more; everybody: even total 6 or more"},
        {true, SpreadMethod::Both, 3.5, "ATL: total 4 or more; AZ: any total"},
        {true, SpreadMethod::Favorite, 0.0,
         "ATL: total 1 or more; AZ: total 1 or more; everybody: any even total"},
        {true, SpreadMethod::InfoOnly, 7.0,
         "ATL: total 1 or more; AZ: total 1 or more; everybody: any even total"},
        // A stored 100.0 is the visitor favoured by 100, not the home team by 0.
        {true, SpreadMethod::Favorite, 100.0, "ATL: total 100 or more; AZ: any total"},
    };
    for (const auto& c : cases) {
        ScoringPool pool;
        pool.fillWeek(1, 1, false);
        GameRecord& game = pool.schedule.game(1, 0);
        game.setSpread(c.spread);
        EXPECT_EQ(creditsText(game, {c.spreadOn, c.method}), c.credits)
            << c.spread << " method " << int(c.method);
    }
}

TEST(TotalsText, SaysWhichTotals) {
    auto totals = [](std::initializer_list<std::pair<int, int>> runs, int step = 1) {
        Totals set;
        for (auto [lo, hi] : runs)
            for (int total = lo; total <= hi; total += step)
                set.set(std::size_t(total));
        return set;
    };
    EXPECT_EQ(totalsText({}), "");
    EXPECT_EQ(totalsText(totals({{40, 40}})), "total 40");
    EXPECT_EQ(totalsText(totals({{36, 42}})), "total 36-42");
    EXPECT_EQ(totalsText(totals({{0, 42}})), "total up to 42");
    EXPECT_EQ(totalsText(totals({{35, 199}})), "total 35 or more");
    EXPECT_EQ(totalsText(totals({{0, 199}})), "any total");
    EXPECT_EQ(totalsText(totals({{36, 42}}, 2)), "even total 36-42");
    EXPECT_EQ(totalsText(totals({{1, 41}}, 2)), "odd total up to 41");
    EXPECT_EQ(totalsText(totals({{3, 5}, {9, 12}, {20, 20}})), "total 3-5, 9-12, 20");
}

// A score of the game that the scoring credits to `credited`, of that total (-1: any).
bool play(GameRecord& game, const ScoringRules& rules, TeamId credited, int total) {
    for (int lose = 0; 2 * lose < TotalsCount && (total < 0 || 2 * lose <= total); ++lose)
        for (int win = total < 0 ? lose : total - lose; win + lose < TotalsCount; ++win) {
            if (total >= 0 && win + lose != total)
                break;
            for (TeamId winner : {game.visitor(), game.home()}) {
                game.setWinner(win == lose ? TieTeam : winner);
                game.setWinPoints(std::int16_t(win));
                game.setLosePoints(std::int16_t(lose));
                if (creditedTeam(game, rules.spreadOn, rules.method) == credited)
                    return true;
            }
        }
    return false;
}

// Who the weekly standings make the winners of the week as it now stands.
std::set<std::string> winnersOf(ScoringPool& pool, int week, const ScoringRules& rules) {
    varno::testing::ScriptedPort port;
    const WeeklyStandings standings =
        WeeklyStandings::compute(pool.schedule, pool.players, week, rules, port);
    std::set<std::string> winners;
    for (int i = 0; i < standings.tiedOnTiebreaker; ++i)
        winners.insert(standings.entries[std::size_t(i)].poolName);
    return winners;
}

// Every result of the week's open games, each Monday total on its own, scored by the
// weekly standings: per credits of the open games (the Monday game's last) the winners
// at each total, or at the one index 0 when the Monday game has its result. (The credits
// are kept as ints: g++ 12 at -O3 warns falsely about comparing byte vectors.)
using Outcomes = std::map<std::vector<int>, std::map<int, std::set<std::string>>>;

Outcomes playEveryResult(ScoringPool& pool, int week, const ScoringRules& rules) {
    const int games = pool.schedule.gamesPerWeek(week);
    std::vector<int> open;
    for (int slot = 0; slot < games; ++slot)
        if (pool.schedule.game(week, slot).winnerValue() == NoTeam)
            open.push_back(slot);
    const bool mondayOpen = !open.empty() && open.back() == games - 1;

    // What every score of each open game credits, and with which totals.
    std::vector<std::map<TeamId, Totals>> credits;
    for (int slot : open) {
        GameRecord game = pool.schedule.game(week, slot);
        std::map<TeamId, Totals> found;
        for (int lose = 0; 2 * lose < TotalsCount; ++lose)
            for (int win = lose; win + lose < TotalsCount; ++win)
                for (TeamId winner : {game.visitor(), game.home()}) {
                    game.setWinner(win == lose ? TieTeam : winner);
                    game.setWinPoints(std::int16_t(win));
                    game.setLosePoints(std::int16_t(lose));
                    found[creditedTeam(game, rules.spreadOn, rules.method)].set(
                        std::size_t(win + lose));
                }
        credits.push_back(std::move(found));
    }

    Outcomes outcomes;
    std::vector<int> chosen(open.size());
    auto playFrom = [&](auto& self, std::size_t g) -> void {
        if (g == open.size()) {
            std::map<int, std::set<std::string>>& byTotal = outcomes[chosen];
            if (!mondayOpen) {
                byTotal[0] = winnersOf(pool, week, rules);
                return;
            }
            GameRecord& monday = pool.schedule.game(week, games - 1);
            const Totals& totals = credits.back()[chosen.back()];
            for (int total = 0; total < TotalsCount; ++total)
                if (totals.test(std::size_t(total))) {
                    EXPECT_TRUE(play(monday, rules, chosen.back(), total));
                    byTotal[total] = winnersOf(pool, week, rules);
                }
            monday.setWinner(NoTeam);
            return;
        }
        for (const auto& [credited, totals] : credits[g]) {
            chosen[g] = credited;
            if (open[g] != games - 1) {
                EXPECT_TRUE(play(pool.schedule.game(week, open[g]), rules, credited, -1));
            }
            self(self, g + 1);
        }
        if (open[g] != games - 1)
            pool.schedule.game(week, open[g]).setWinner(NoTeam);
    };
    playFrom(playFrom, 0);
    return outcomes;
}

// The best chance of each player over every result, as the weekly standings decide it.
std::map<std::string, WinChance> bestChances(const Outcomes& outcomes) {
    std::map<std::string, WinChance> best;
    for (const auto& [credits, byTotal] : outcomes)
        for (const auto& [total, winners] : byTotal)
            for (const std::string& name : winners) {
                const WinChance chance =
                    winners.size() == 1 ? WinChance::Outright : WinChance::Share;
                best[name] = std::max(best[name], chance);
            }
    return best;
}

// The chance of every player, and for each who has one, that the way to it gives him
// exactly that chance at exactly the totals it names.
void expectAgreement(const WhoCanWin& found, const Outcomes& outcomes) {
    const std::map<std::string, WinChance> best = bestChances(outcomes);
    for (const PlayerChance& chance : found.players) {
        SCOPED_TRACE(chance.poolName);
        const auto it = best.find(chance.poolName);
        EXPECT_EQ(chance.chance, it == best.end() ? WinChance::Out : it->second);
        if (chance.chance == WinChance::Out)
            continue;
        std::vector<int> key(chance.credits.begin(), chance.credits.end());
        if (found.mondayOpen)
            key.push_back(chance.mondayCredit);
        const auto outcome = outcomes.find(key);
        ASSERT_NE(outcome, outcomes.end()) << "a way to win that no result gives";
        int given = 0;
        for (const auto& [total, winners] : outcome->second) {
            const bool gives = winners.count(chance.poolName) > 0 &&
                               (winners.size() == 1) == (chance.chance == WinChance::Outright);
            if (found.mondayOpen) {
                EXPECT_EQ(chance.mondayTotals.test(std::size_t(total)), gives) << "total " << total;
            } else {
                EXPECT_TRUE(gives);
            }
            given += gives;
        }
        EXPECT_GT(given, 0);
    }
}

// Small weeks of up to three open games and the Monday game, a dozen players with random
// picks (some left out) and guesses (some missing, some alike), random spreads under
// every method: the fast answer must be the one every result played out gives. In the
// NFL every week has all 16 games, the Monday game TEN (32) at WAS (33), and some of the
// games played are ties.
void playEveryWeekOut(const League& league, int rounds) {
    SCOPED_TRACE(std::string(league.name));
    const bool nfl = league.id == LeagueId::Nfl2002;
    std::mt19937 random(19);
    const ScoringRules settings[] = {
        {false, SpreadMethod::Favorite}, {true, SpreadMethod::Favorite},
        {true, SpreadMethod::Underdog},  {true, SpreadMethod::Both},
        {true, SpreadMethod::InfoOnly},
    };
    const double spreads[] = {0.0, 3.0, 3.5, 7.0, 103.0, 106.5, 1.0};
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        const ScoringRules rules = settings[round % 5];
        ScoringPool pool(league);
        const int games = nfl ? league.slotsPerWeek : 4 + int(random() % 3);
        pool.fillWeek(1, games);
        const int openGames = round % 10 == 9 ? 0 : 1 + int(random() % 3);
        for (int slot = 0; slot < games; ++slot) {
            GameRecord& game = pool.schedule.game(1, slot);
            game.setSpread(spreads[random() % std::size(spreads)]);
            if (slot < games - 1 - openGames) {
                if (nfl && random() % 4 == 0) {
                    game.setWinner(TieTeam);
                    game.setWinPoints(20);
                    game.setLosePoints(20);
                    continue;
                }
                EXPECT_TRUE(play(game, rules, random() % 2 ? game.visitor() : game.home(), -1) ||
                            play(game, rules, game.home(), -1));
            } else if (slot < games - 1) {
                game.setWinner(NoTeam);
            }
        }
        // Mostly open; sometimes played, with its scores or without them.
        GameRecord& monday = *pool.schedule.lastGame(1);
        switch (round % 6) {
        case 4:
            play(monday, rules, monday.home(), int(20 + random() % 40));
            break;
        case 5:
            monday.setWinner(monday.visitor());
            monday.setWinPoints(-1);
            monday.setLosePoints(-1);
            break;
        default:
            monday.setWinner(NoTeam);
        }
        const int players = round % 7 == 3 ? 1 : 2 + int(random() % 11);
        for (int i = 0; i <= players; ++i) {
            PlayerRecord& player =
                pool.add(i == 0 ? std::string(ConsensusPoolName) : "P" + std::to_string(10 + i));
            // Every other week many picks are left out, so the games a player gains
            // nothing from are many too.
            for (int slot = 0; slot < games; ++slot) {
                const int pick = int(random() % (round % 2 ? 7 : 5));
                player.week(1).picks[std::size_t(slot)] = pick < 2   ? pool.visitor(slot)
                                                          : pick < 4 ? pool.home(slot)
                                                                     : NoTeam;
            }
            player.week(1).tiebreaker =
                std::int16_t(random() % 8 == 0 ? -1 : 30 + int(random() % 16));
        }
        const WhoCanWin found = WhoCanWin::find(pool.schedule, pool.players, 1, rules);
        ASSERT_EQ(int(found.players.size()), players);
        expectAgreement(found, playEveryResult(pool, 1, rules));
        if (::testing::Test::HasFailure())
            return;
    }
}

TEST(WhoCanWinPromise, AgreesWithEveryResultPlayedOut) {
    playEveryWeekOut(league1995(), 50);
    const ScoringPool nfl(leagueNfl());
    ASSERT_EQ(nfl.visitor(15), 32); // TEN at WAS on Monday
    ASSERT_EQ(nfl.home(15), 33);
    playEveryWeekOut(leagueNfl(), 40);
}

// With only the Monday game open the two must name the same chances: the Monday
// possibilities' ranges read total by total, for the totals each credit can come with.
TEST(WhoCanWinPromise, AgreesWithMondayPossibilities) {
    std::mt19937 random(23);
    const ScoringRules settings[] = {
        {false, SpreadMethod::Favorite}, {true, SpreadMethod::Favorite},
        {true, SpreadMethod::Underdog},  {true, SpreadMethod::Both},
        {true, SpreadMethod::InfoOnly},
    };
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        const ScoringRules rules = settings[round % 5];
        ScoringPool pool;
        const int games = 10 + int(random() % 6);
        pool.fillWeek(1, games);
        GameRecord& monday = *pool.schedule.lastGame(1);
        monday.setWinner(NoTeam);
        monday.setSpread(round % 3 == 0 ? 3.0 : round % 3 == 1 ? 104.5 : 0.0);
        if (round % 4 == 1)
            pool.schedule.game(1, 0).setWinner(TieTeam);
        pool.add(ConsensusPoolName);
        const int players = 2 + int(random() % 10);
        for (int i = 0; i < players; ++i) {
            PlayerRecord& player = pool.add("P" + std::to_string(10 + i));
            pool.pickRight(player, 1, games - 1 - int(random() % 3));
            const int pick = int(random() % 3);
            player.week(1).picks[std::size_t(games - 1)] = pick == 0   ? monday.visitor()
                                                           : pick == 1 ? monday.home()
                                                                       : NoTeam;
            player.week(1).tiebreaker =
                std::int16_t(random() % 8 == 0 ? -1 : 25 + int(random() % 30));
        }
        const MondayPossibilities possible =
            MondayPossibilities::project(pool.schedule, pool.players, 1, rules);
        ASSERT_FALSE(possible.refusal);
        std::map<TeamId, testing::WinnersByTotal> columns = {
            {possible.visitor.credited, testing::readRanges(possible.visitor.lines)},
            {possible.home.credited, testing::readRanges(possible.home.lines)}};
        if (possible.everybody)
            columns[TieTeam] = testing::readRanges(possible.everybody->lines);
        std::map<std::string, WinChance> best;
        for (const ResultCredit& credit : resultCredits(monday, rules)) {
            ASSERT_TRUE(columns.count(credit.credited)) << int(credit.credited);
            for (int total = 0; total < TotalsCount; ++total)
                if (credit.totals.test(std::size_t(total))) {
                    const std::set<std::string>& winners = columns[credit.credited][total];
                    for (const std::string& name : winners)
                        best[name] = std::max(best[name], winners.size() == 1 ? WinChance::Outright
                                                                              : WinChance::Share);
                }
        }
        const WhoCanWin found = WhoCanWin::find(pool.schedule, pool.players, 1, rules);
        for (const PlayerChance& chance : found.players) {
            const auto it = best.find(chance.poolName);
            EXPECT_EQ(chance.chance, it == best.end() ? WinChance::Out : it->second)
                << chance.poolName;
        }
    }
}

// Week 1: games 0 and 1 won by their visitors, games 2 (CHI at CIN) and 3 (CLE at DAL)
// and the Monday game 4 (DEN at DET) still open; no spreads.
class OpenWeek : public ::testing::Test {
protected:
    void SetUp() override {
        pool.fillWeek(1, 5);
        for (int slot : {2, 3, 4})
            pool.schedule.game(1, slot).setWinner(NoTeam);
        pool.add(ConsensusPoolName);
    }
    // Picks one letter a game: V the visitor, H the home team, - none.
    void player(const char* name, const char* picks, int guess) {
        PlayerRecord& record = pool.add(name);
        for (int slot = 0; picks[slot] != '\0'; ++slot)
            record.week(1).picks[std::size_t(slot)] =
                picks[slot] == 'V'   ? ScoringPool::visitorOf(slot)
                : picks[slot] == 'H' ? ScoringPool::homeOf(slot)
                                     : NoTeam;
        record.week(1).tiebreaker = std::int16_t(guess);
    }
    static const PlayerChance& chanceOf(const WhoCanWin& found, const std::string& name) {
        const auto it = std::find_if(found.players.begin(), found.players.end(),
                                     [&name](const PlayerChance& c) { return c.poolName == name; });
        EXPECT_NE(it, found.players.end()) << name;
        return *it;
    }
    WhoCanWin find() { return WhoCanWin::find(pool.schedule, pool.players, 1, rules); }

    ScoringPool pool;
    ScoringRules rules;
};

TEST_F(OpenWeek, OutEvenWithEveryOpenGameGoingHisWay) {
    player("ANN", "VVVVV", 30);
    // Two behind, and whatever would bring him nearer brings ANN along.
    player("BOB", "HHVVV", 40);
    // Two behind too, but against ANN where it counts: level when CIN and DAL win, and
    // then nearer the higher totals.
    player("CAL", "HHHHV", 50);
    const WhoCanWin found = find();
    EXPECT_EQ(chanceOf(found, "ANN").chance, WinChance::Outright);
    EXPECT_EQ(chanceOf(found, "BOB").chance, WinChance::Out);
    const PlayerChance& cal = chanceOf(found, "CAL");
    EXPECT_EQ(cal.chance, WinChance::Outright);
    EXPECT_EQ(wayText(found, cal), "CIN, DAL; Monday: DEN wins, total 41 or more");
}

// DEN favoured by 3 on Monday under the method that credits a push to both: a push needs
// an odd total. CAL, who picked neither Monday team, is level with the others only then,
// and nearer than both only at 32.
TEST_F(OpenWeek, ATieForTheWeekIsTheBestHeCanReach) {
    for (int slot : {2, 3})
        pool.schedule.game(1, slot).setWinner(ScoringPool::visitorOf(slot));
    pool.schedule.game(1, 4).setSpread(3.0);
    rules = {true, SpreadMethod::Both};
    player("ANN", "VVVVV", 30);
    player("FAY", "VVVVV", 30); // ANN's picks and guess: never apart
    player("BOB", "VVVVH", 34);
    player("CAL", "VVVV-", 32);
    player("DON", "HVVV-", 32); // one behind CAL whatever happens
    const WhoCanWin found = find();
    EXPECT_EQ(chanceOf(found, "ANN").chance, WinChance::Share);
    EXPECT_EQ(chanceOf(found, "FAY").chance, WinChance::Share);
    EXPECT_EQ(chanceOf(found, "BOB").chance, WinChance::Outright);
    EXPECT_EQ(chanceOf(found, "DON").chance, WinChance::Out);
    const PlayerChance& cal = chanceOf(found, "CAL");
    EXPECT_EQ(cal.chance, WinChance::Share);
    EXPECT_EQ(wayText(found, cal), "Monday: DEN wins by exactly 3, odd total 31-33");
}

// The printed listing: the open games, the sections, a way that runs over a line broken
// after a comma, and which lines carry on the one before.
TEST_F(OpenWeek, PrintedListing) {
    pool.schedule.game(1, 3).setSpread(103.5);
    pool.schedule.game(1, 4).setSpread(3.0);
    rules = {true, SpreadMethod::Favorite};
    player("ANN", "VVVVV", 30);
    player("BOB", "HHVVV", 40);
    player("CAL", "HHHHV", 50);
    player("DON", "VV--H", 44);
    player("EVE", "VVVHV", 30);
    player("FAY", "VVVHV", 30);
    const WhoCanWinListing listing = WhoCanWinListing::printed(find());
    const std::vector<std::pair<std::string, bool>> expected = {
        {"WHO CAN STILL WIN - WEEK 1", false},
        {"", false},
        {"Without a result: CHI at CIN, CLE at DAL, DEN at DET (Monday).", false},
        {"One way for each: the team every open game must credit, then the Monday game.", false},
        {"", false},
        {"CAN STILL WIN THE WEEK", false},
        {"ANN   CHI, CLE; Monday: DEN must win by 3 or more, any total", true},
        // DON picked neither CHI nor CIN: a tie credits him as it credits everybody.
        {"DON   CHI-CIN tie, CLE; Monday: DET must not lose by 3 or more,", false},
        {"      total 38 or more", true},
        {"", false},
        {"CAN AT BEST SHARE THE WEEK", false},
        {"EVE   CHI, DAL; Monday: DEN must win by 3 or more, any total", true},
        {"FAY   CHI, DAL; Monday: DEN must win by 3 or more, any total", false},
        {"", false},
        {"OUT", false},
        {"BOB, CAL", true},
    };
    ASSERT_EQ(listing.lines.size(), expected.size());
    ASSERT_EQ(listing.continued.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(listing.lines[i], expected[i].first) << i;
        EXPECT_EQ(listing.continued[i], expected[i].second) << i;
    }
}

// Once the Monday game is in only the other open games are played out; once every game
// is, the listing says who won.
TEST_F(OpenWeek, PlayedMondayAndPlayedWeek) {
    player("ANN", "VVVVV", 30);
    player("BOB", "VVHVV", 40);
    player("CAL", "VVVHV", 45);
    GameRecord& monday = pool.schedule.game(1, 4);
    monday.setWinner(monday.visitor());
    monday.setWinPoints(24);
    monday.setLosePoints(17);
    pool.schedule.game(1, 3).setWinner(NoTeam);
    pool.schedule.game(1, 2).setWinner(pool.schedule.game(1, 2).visitor());
    EXPECT_EQ(WhoCanWinListing::of(find()).lines,
              (std::vector<std::string>{
                  "Without a result: CLE at DAL.",
                  "The Monday game, DEN at DET, has its result.",
                  "One way for each: the team every open game must credit.",
                  "",
                  "CAN STILL WIN THE WEEK",
                  "ANN   CLE",
                  // Level with ANN when DAL wins, and 41 is nearer 45 than 30.
                  "CAL   DAL",
                  "",
                  "OUT",
                  "BOB",
              }));

    // A tie credits everybody: ANN and CAL lead, and 41 is nearer CAL's 45.
    pool.schedule.game(1, 3).setWinner(TieTeam);
    EXPECT_EQ(WhoCanWinListing::of(find()).lines,
              (std::vector<std::string>{"Every game of Week 1 has its result.", "",
                                        "CAL wins the week."}));
    // The Monday winner entered without scores leaves no total: the leaders share.
    monday.setWinPoints(-1);
    monday.setLosePoints(-1);
    EXPECT_EQ(WhoCanWinListing::of(find()).lines.back(), "ANN and CAL share the week.");
}

TEST_F(OpenWeek, NoGamesOrNoPlayers) {
    EXPECT_EQ(WhoCanWinListing::of(find()).lines, std::vector<std::string>{"No players"});
    pool.schedule.setGamesPerWeek(1, 0);
    player("ANN", "", 30);
    EXPECT_EQ(find().refusal, "There are no games in Week 1.");
}

} // namespace
} // namespace varno::nfl
