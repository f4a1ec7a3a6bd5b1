// SPDX-License-Identifier: MIT
// Monday possibilities: who leads once the Monday game credits a team, what it takes
// against the spread, the refusals, and the promise that matters: whatever the Monday
// result, the lists named exactly the players the weekly standings then show winning.
#include "nfl/monday_possibilities.h"

#include <gtest/gtest.h>

#include <random>

#include "core/standings.h"
#include "core/tests/scoring_fixture.h"
#include "nfl/tests/range_reading.h"
#include "testing/scripted_port.h"

namespace varno::nfl {
namespace {

using varno::testing::ScoringPool;

constexpr TeamId Dal = 8, Nyg = 20;
// The Monday game is the last slot of the week, so slots 0 to 13 are the other games.
constexpr int Games = 15, Monday = Games - 1;

// Week 1 of 15 games, every game but the Monday one won by its visitor 20-10; the
// Monday game is DAL at NYG, still open.
class MondayPool : public ::testing::Test {
protected:
    // The order matters: fillWeek sets up the whole week first, and only then are the teams of the
    // last game replaced and its result taken away. The consensus player is added here, so each
    // test has one among its players.
    void SetUp() override {
        pool.fillWeek(1, Games);
        GameRecord& monday = pool.schedule.game(1, Monday);
        monday.setVisitor(Dal);
        monday.setHome(Nyg);
        openGame(Monday);
        pool.add(ConsensusPoolName);
    }
    // An open game has no winner and -1 for both scores; clearing all three leaves no trace of the
    // result fillWeek gave it.
    void openGame(int slot) {
        GameRecord& game = pool.schedule.game(1, slot);
        game.setWinner(NoTeam);
        game.setWinPoints(-1);
        game.setLosePoints(-1);
    }
    // `right` of the first 14 games picked right, then the Monday pick.
    PlayerRecord& player(const char* name, int right, TeamId mondayPick, int guess) {
        PlayerRecord& record = pool.add(name);
        pool.pickRight(record, 1, right);
        // Set after pickRight, so the Monday slot holds the asked-for pick whatever was written
        // there before.
        record.week(1).picks[Monday] = mondayPick;
        record.week(1).tiebreaker = std::int16_t(guess);
        return record;
    }
    // Projects with the fixture's current rules, so a test changes the schedule, players or rules
    // first and then calls this again.
    MondayPossibilities project() {
        return MondayPossibilities::project(pool.schedule, pool.players, 1, rules);
    }

    ScoringPool pool;
    ScoringRules rules;
};

// Two open games besides Monday leave 12 of 14 and bring the refusal. One open game is still
// accepted, but then the projection has to name it.
TEST_F(MondayPool, RefusedWithMoreThanOneOtherGameOpen) {
    player("ANN", 14, Dal, 30);
    openGame(3);
    openGame(7);
    const MondayPossibilities refused = project();
    // An assertion rather than an expectation, since the refusal text is dereferenced next.
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(*refused.refusal, "Results are in for only 12 of 14 games for Week 1  (not\ncounting "
                                "Monday), too few for meaningful projections.");

    // With one of them in, the projection is made, and it says what it assumed.
    pool.schedule.game(1, 7).setWinner(ScoringPool::visitorOf(7));
    const MondayPossibilities projected = project();
    EXPECT_FALSE(projected.refusal);
    EXPECT_EQ(projected.openGame, std::string(teamText(ScoringPool::visitorOf(3))) + " at " +
                                      std::string(teamText(ScoringPool::homeOf(3))) +
                                      " has no result yet: nobody is credited for it here.");
    EXPECT_EQ(projected.visitor.lines, std::vector<std::string>{"Any number: ANN wins"});
}

// If DAL wins, ANN, CONSX and CAL all reach 14 with guesses 30, 35 and 47. The midpoint of 30 and
// 35 is 32.5, so ANN holds up to 32 and CONSX from 33; the midpoint of 35 and 47 is 41, a whole
// number, so that total is a split. If NYG wins, only BOB at 40 and CAL at 47 lead, with the
// change at 43.5.
TEST_F(MondayPool, WhoLeadsUnderEachMondayWinner) {
    player("ANN", 13, Dal, 30);
    player("BOB", 13, Nyg, 40);
    player("CAL", 14, NoTeam, 47); // picked neither: the same score in both columns
    player("CONSX", 13, Dal, 35);  // a player like any other
    player("DON", 12, Dal, 41);    // one short
    // The consensus player would lead everybody; it is never ranked.
    PlayerRecord& cons = *pool.players.find(ConsensusPoolName);
    // 14 right and the DAL pick would give 15, more than any player reaches in that column, so
    // ranking this record would change every line of it.
    pool.pickRight(cons, 1, 14);
    cons.week(1).picks[Monday] = Dal;
    cons.week(1).tiebreaker = 36;

    const MondayPossibilities p = project();
    EXPECT_EQ(p.visitor.heading, "IF DAL WINS AND TIEBREAKER IS:");
    EXPECT_EQ(p.home.heading, "IF NYG WINS AND TIEBREAKER IS:");
    EXPECT_EQ(p.visitor.condition, "");
    EXPECT_EQ(p.visitor.lines, (std::vector<std::string>{
                                   "Up to 32:", "     ANN wins", "33-40:", "     CONSX wins",
                                   "41:", "     CONSX CAL split", "42 and up:", "     CAL wins"}));
    EXPECT_EQ(p.home.lines, (std::vector<std::string>{"Up to 43:", "     BOB wins",
                                                      "44 and up:", "     CAL wins"}));
    // Without spreads a tied Monday game credits everybody, CAL's missing pick too.
    ASSERT_TRUE(p.everybody);
    EXPECT_EQ(p.everybody->heading, "IF THE GAME ENDS IN A TIE AND TIEBREAKER IS:");
    // With everybody credited CAL has 15 and the rest at most 14, so the guesses do not matter.
    EXPECT_EQ(p.everybody->lines, std::vector<std::string>{"Any number: CAL wins"});
    // Projecting works out scores without writing them to the records: the consensus player's
    // stored count is still 0 despite its 14 right picks.
    EXPECT_EQ(cons.week(1).correct, 0) << "projecting caches nothing";
}

// An NFL week of 16 games played Thursday to Monday: the tiebreaker game is the last,
// TEN (32) at WAS (33), and every text names the teams by the NFL's abbreviations.
TEST(NflMonday, TheLastOfSixteenGamesIsTheTiebreakerGame) {
    ScoringPool pool(leagueNfl());
    pool.fillWeek(1, 16);
    GameRecord& monday = *pool.schedule.lastGame(1);
    monday.setWinner(NoTeam);
    monday.setSpread(103.0);                     // WAS by 3
    pool.schedule.game(1, 2).setWinner(NoTeam);  // CAR at CHI
    pool.schedule.game(1, 0).setWinner(TieTeam); // ARI at ATL, tied
    pool.add(ConsensusPoolName);
    for (const char* name : {"ANN", "BOB"}) {
        PlayerRecord& player = pool.add(name);
        pool.pickRight(player, 1, 15);
        player.week(1).picks[15] = name[0] == 'A' ? TeamId(32) : TeamId(33);
        player.week(1).tiebreaker = name[0] == 'A' ? 30 : 40;
    }
    const MondayPossibilities p = MondayPossibilities::project(pool.schedule, pool.players, 1,
                                                               {true, SpreadMethod::Favorite});
    ASSERT_FALSE(p.refusal);
    EXPECT_EQ(p.openGame, "CAR at CHI has no result yet: nobody is credited for it here.");
    EXPECT_EQ(p.visitor.heading, "IF TEN WINS AND TIEBREAKER IS:");
    EXPECT_EQ(p.home.heading, "IF WAS WINS AND TIEBREAKER IS:");
    EXPECT_EQ(p.home.condition, "WAS must win by 3 or more");
    EXPECT_EQ(p.visitor.condition, "TEN must not lose by 3 or more");
    EXPECT_EQ(p.visitor.lines, std::vector<std::string>{"Any number: ANN wins"});
    EXPECT_EQ(p.home.lines, std::vector<std::string>{"Any number: BOB wins"});
}

// ANN's 13 right picks plus the credit for the tie equal BOB's 14, so both lead if DAL wins. Their
// guesses 30 and 40 meet at 35, the one total they share.
TEST_F(MondayPool, ATiedGameBeforeMondayCreditsEveryPlayer) {
    player("ANN", 13, Dal, 30); // wrong in game 13, which ends tied
    player("BOB", 14, Dal, 40);
    pool.schedule.game(1, 13).setWinner(TieTeam);
    pool.add("ANN").week(1).picks[13] = NoTeam;
    const MondayPossibilities p = project();
    EXPECT_EQ(p.visitor.lines,
              (std::vector<std::string>{"Up to 34:", "     ANN wins", "35:", "     ANN BOB split",
                                        "36 and up:", "     BOB wins"}));
}

// A player alone at the top wins at any total, so ANN's guess of -1 is never weighed against
// another.
TEST_F(MondayPool, OnlyAnyNumberLinesForOnePlayerAndNothingBrokenByDamage) {
    player("ANN", 3, Nyg, -1);
    MondayPossibilities p = project();
    EXPECT_EQ(p.visitor.lines, std::vector<std::string>{"Any number: ANN wins"});
    EXPECT_EQ(p.home.lines, std::vector<std::string>{"Any number: ANN wins"});

    // Nobody but the consensus player, and team bytes no team has.
    pool = ScoringPool{};
    SetUp();
    // 77 is no team's id: the heading shows a question mark in its place and the projection still
    // completes.
    pool.schedule.game(1, Monday).setVisitor(77);
    p = project();
    EXPECT_EQ(p.visitor.heading, "IF ? WINS AND TIEBREAKER IS:");
    EXPECT_EQ(p.visitor.lines, std::vector<std::string>{"     No players"});
}

// What the spread asks of each team, under each method; a push that credits both
// teams has its own section.
TEST_F(MondayPool, WhatTheSpreadTakes) {
    player("ANN", 14, Dal, 30);
    const struct {
        double spread;
        SpreadMethod method;
        const char* dallas;
        const char* giants;
        const char* everybody; // heading of the every-player section, or nullptr
    } cases[] = {
        {3.5, SpreadMethod::Favorite, "DAL must win by more than 3\xBD",
         "NYG must not lose by more than 3\xBD", nullptr},
        {0.5, SpreadMethod::Favorite, "DAL must win by more than \xBD",
         "NYG must not lose by more than \xBD", nullptr},
        {3.0, SpreadMethod::Favorite, "DAL must win by 3 or more", "NYG must not lose by 3 or more",
         nullptr},
        {3.0, SpreadMethod::Underdog, "DAL must win by more than 3",
         "NYG must not lose by more than 3", nullptr},
        {3.0, SpreadMethod::Both, "DAL must win by more than 3", "NYG must not lose by 3 or more",
         "IF DAL WINS BY EXACTLY 3 AND TIEBREAKER IS:"},
        {107.0, SpreadMethod::Both, "DAL must not lose by 7 or more", "NYG must win by more than 7",
         "IF NYG WINS BY EXACTLY 7 AND TIEBREAKER IS:"},
        {3.0, SpreadMethod::InfoOnly, "", "", "IF THE GAME ENDS IN A TIE AND TIEBREAKER IS:"},
        {0.0, SpreadMethod::Favorite, "", "", "IF THE GAME ENDS IN A TIE AND TIEBREAKER IS:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spread);
        SCOPED_TRACE(int(c.method));
        pool.schedule.game(1, Monday).setSpread(c.spread);
        rules = {true, c.method};
        const MondayPossibilities p = project();
        EXPECT_EQ(p.visitor.condition, c.dallas);
        EXPECT_EQ(p.home.condition, c.giants);
        ASSERT_EQ(bool(p.everybody), c.everybody != nullptr);
        if (p.everybody) {
            EXPECT_EQ(p.everybody->heading, c.everybody);
        }
    }
}

// A tie ends on an even total and a push under the Both method on one of the spread's
// parity: those sections list no total the game cannot end on.
TEST_F(MondayPool, TheEveryPlayerSectionListsOnlyTotalsItCanEndOn) {
    player("ANN", 14, Dal, 30);
    player("BOB", 14, Nyg, 40);
    const struct {
        double spread;
        SpreadMethod method;
        std::vector<std::string> lines;
    } cases[] = {
        {0.0,
         SpreadMethod::Favorite,
         {"Up to 34:", "     ANN wins", "36 and up:", "     BOB wins"}},
        {3.0,
         SpreadMethod::Both,
         {"Up to 33:", "     ANN wins", "35:", "     ANN BOB split",
          "37 and up:", "     BOB wins"}},
        {6.0, SpreadMethod::Both, {"Up to 34:", "     ANN wins", "36 and up:", "     BOB wins"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spread);
        pool.schedule.game(1, Monday).setSpread(c.spread);
        rules = {c.spread != 0.0, c.method};
        const MondayPossibilities p = project();
        ASSERT_TRUE(p.everybody);
        EXPECT_EQ(p.everybody->lines, c.lines);
    }
}

// The conditions read back as margins must give the credit the scoring gives.
TEST(MondayConditions, SayWhatTheScoringDoes) {
    const SpreadMethod methods[] = {SpreadMethod::Underdog, SpreadMethod::Favorite,
                                    SpreadMethod::Both};
    for (SpreadMethod method : methods) {
        for (double spread : {1.0, 3.0, 3.5, 7.0, 0.5, 103.0, 110.5}) {
            ScoringPool pool;
            pool.fillWeek(1, 1, false);
            GameRecord& game = pool.schedule.game(1, 0);
            game.setSpread(spread);
            pool.add("ANN").week(1).tiebreaker = 30;
            const ScoringRules rules{true, method};
            const MondayPossibilities p =
                MondayPossibilities::project(pool.schedule, pool.players, 1, rules);
            for (const MondayOutcome* outcome : {&p.visitor, &p.home}) {
                // "<team> must win by more than N", "... by N or more",
                // "... must not lose by more than N", "... by N or more".
                const std::string& text = outcome->condition;
                const bool win = text.find(" must win by ") != std::string::npos;
                const bool orMore = text.find(" or more") != std::string::npos;
                // A lone half point is written "\xBD", without digits.
                const std::size_t digits = text.find_first_of("0123456789\xBD");
                ASSERT_NE(digits, std::string::npos) << text;
                double points = std::atof(text.c_str() + digits);
                if (text.find('\xBD') != std::string::npos)
                    points += 0.5;
                for (int margin = -15; margin <= 15; ++margin) {
                    // margin: the column's team's points minus the other team's.
                    const bool claimed = win ? (orMore ? margin >= points : margin > points)
                                             : (orMore ? -margin < points : -margin <= points);
                    const TeamId other =
                        outcome->credited == game.visitor() ? game.home() : game.visitor();
                    game.setWinner(margin > 0 ? outcome->credited : margin < 0 ? other : TieTeam);
                    game.setWinPoints(std::int16_t(20 + std::abs(margin)));
                    game.setLosePoints(20);
                    const TeamId credited = creditedTeam(game, true, method);
                    EXPECT_EQ(credited == outcome->credited, claimed)
                        << text << ", margin " << margin << ", method " << int(method);
                }
            }
        }
    }
}

TEST_F(MondayPool, PrintedLines) {
    player("ANN", 14, Dal, 30);
    player("BOB", 14, Nyg, 40);
    player("CAL", 14, Dal, 47);
    openGame(2);
    pool.schedule.game(1, Monday).setSpread(3.0);
    rules = {true, SpreadMethod::Both};
    const std::vector<std::string> lines = project().printLines();
    const std::string open = std::string(teamText(ScoringPool::visitorOf(2))) + " at " +
                             std::string(teamText(ScoringPool::homeOf(2))) +
                             " has no result yet: nobody is credited for it here.";
    const std::vector<std::string> expected = {
        "MONDAY POSSIBILITIES FOR WEEK 1",
        "  ",
        open,
        "  ",
        "IF DAL WINS AND TIEBREAKER IS:          IF NYG WINS AND TIEBREAKER IS:          ",
        "DAL must win by more than 3             NYG must not lose by 3 or more          ",
        "Up to 38:                               Any number: BOB wins                    ",
        "     ANN wins                                                                   ",
        "39 and up:                                                                      ",
        "     CAL wins                                                                   ",
        "  ",
        "IF DAL WINS BY EXACTLY 3 AND TIEBREAKER IS:",
        "Every player is credited for the game",
        "Up to 33:",
        "     ANN wins",
        "35:",
        "     ANN BOB split",
        "37-43:",
        "     BOB wins",
        "45 and up:",
        "     CAL wins",
    };
    EXPECT_EQ(lines, expected);
}

// A names line may hold far more names than a printed half has room for: on paper it
// goes on under its first names, within its half, and keeps every name.
TEST_F(MondayPool, PrintedNamesLinesKeepToTheirHalf) {
    const char* names[] = {"ALICE", "BARTH", "CHRIS", "DELIA", "EDGAR", "FRANK", "GRETA", "HANKS"};
    for (const char* name : names)
        player(name, 14, Dal, 30);
    player("ZORRO", 14, Nyg, 50);
    pool.schedule.game(1, Monday).setSpread(3.0);
    rules = {true, SpreadMethod::Both};
    const MondayPossibilities found = project();
    const std::vector<std::string> lines = found.printLines();

    const std::size_t heading = 2;
    ASSERT_EQ(lines[heading].substr(0, 3), "IF ");
    std::string left, right;
    bool inColumns = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_LE(lines[i].size(), 80u);
        if (lines[i] == "  " && i > heading)
            inColumns = false; // the every-player section, across the page
        if (!inColumns || i <= heading)
            continue;
        ASSERT_EQ(lines[i].size(), 80u);
        EXPECT_EQ(lines[i][39], ' ');
        left += lines[i].substr(0, 40);
        right += lines[i].substr(40);
    }
    // Every name of the window's lists is on paper, in its own half.
    const auto words = [](const std::string& text) {
        std::vector<std::string> list;
        for (std::size_t at = text.find_first_not_of(' '); at != std::string::npos;
             at = text.find_first_not_of(' ', at)) {
            const std::size_t end = std::min(text.find(' ', at), text.size());
            list.push_back(text.substr(at, end - at));
            at = end;
        }
        return list;
    };
    const auto joined = [](const std::vector<std::string>& column) {
        std::string text;
        for (const std::string& line : column)
            text += line + " ";
        return text;
    };
    EXPECT_EQ(words(left), words(joined(columnLines(found.visitor))));
    EXPECT_EQ(words(right), words(joined(columnLines(found.home))));
    EXPECT_TRUE(found.everybody); // and its section too stayed within the 80 columns
}

// The promise: play out every Monday result there is, score the week as the weekly
// standings do, and the column of the team the result credits must have named exactly
// the week's winners at that total. In the NFL the week has all its 16 games, the last
// (TEN at WAS) its tiebreaker game.
void playEveryMondayOut(const League& league, int rounds) {
    SCOPED_TRACE(std::string(league.name));
    const bool nfl = league.id == LeagueId::Nfl2002;
    std::mt19937 random(17);
    const struct {
        bool spreadOn;
        SpreadMethod method;
        double spread;
    } settings[] = {
        {false, SpreadMethod::Favorite, 3.0}, {true, SpreadMethod::Favorite, 3.0},
        {true, SpreadMethod::Underdog, 3.0},  {true, SpreadMethod::Both, 3.0},
        {true, SpreadMethod::Both, 103.5},    {true, SpreadMethod::InfoOnly, 6.0},
        {true, SpreadMethod::Favorite, 0.0},
    };
    for (const auto& setting : settings) {
        for (int round = 0; round < rounds; ++round) {
            ScoringPool pool(league);
            const int games = nfl ? league.slotsPerWeek : 10 + int(random() % 6);
            pool.fillWeek(1, games);
            GameRecord& monday = *pool.schedule.lastGame(1);
            monday.setSpread(setting.spread);
            monday.setWinner(NoTeam);
            if (round % 3 == 1)
                pool.schedule.game(1, 0).setWinner(TieTeam);
            pool.add(ConsensusPoolName);
            const int players = 2 + int(random() % 12);
            for (int i = 0; i < players; ++i) {
                // A name that merely begins like the consensus player's plays like any.
                PlayerRecord& player = pool.add(i == 0 ? "CONSU" : "P" + std::to_string(10 + i));
                // Picks near the top so that several lead; guesses close together.
                pool.pickRight(player, 1, games - 1 - int(random() % 3));
                const int mondayPick = int(random() % 3);
                player.week(1).picks[games - 1] = mondayPick == 0   ? monday.visitor()
                                                  : mondayPick == 1 ? monday.home()
                                                                    : NoTeam;
                player.week(1).tiebreaker =
                    std::int16_t(random() % 8 == 0 ? -1 : 25 + random() % 30);
            }
            const ScoringRules rules{setting.spreadOn, setting.method};
            const MondayPossibilities p =
                MondayPossibilities::project(pool.schedule, pool.players, 1, rules);
            ASSERT_FALSE(p.refusal);
            // Every label names a total a result with that credit can end on.
            std::map<TeamId, Totals> reachable;
            for (const ResultCredit& credit : resultCredits(monday, rules))
                reachable[credit.credited] = credit.totals;
            std::map<TeamId, testing::WinnersByTotal> named = {
                {p.visitor.credited,
                 testing::readRanges(p.visitor.lines, reachable[p.visitor.credited])},
                {p.home.credited, testing::readRanges(p.home.lines, reachable[p.home.credited])}};
            if (p.everybody)
                named[TieTeam] = testing::readRanges(p.everybody->lines, reachable[TieTeam]);

            for (int winner : {0, 1, 2}) {
                for (int losing = 0; losing <= 40; losing += 3) {
                    for (int margin = winner == 2 ? 0 : 1; margin <= (winner == 2 ? 0 : 12);
                         ++margin) {
                        monday.setWinner(winner == 0   ? monday.visitor()
                                         : winner == 1 ? monday.home()
                                                       : TieTeam);
                        monday.setWinPoints(std::int16_t(losing + margin));
                        monday.setLosePoints(std::int16_t(losing));
                        const TeamId credited = creditedTeam(monday, rules.spreadOn, rules.method);
                        ASSERT_TRUE(named.count(credited))
                            << "a result no column foresaw: credit " << int(credited);
                        varno::testing::ScriptedPort port;
                        const WeeklyStandings week =
                            WeeklyStandings::compute(pool.schedule, pool.players, 1, rules, port);
                        std::set<std::string> winners;
                        for (int i = 0; i < week.tiedOnTiebreaker; ++i)
                            winners.insert(week.entries[std::size_t(i)].poolName);
                        const int total = losing * 2 + margin;
                        EXPECT_EQ(named[credited][total], winners)
                            << "total " << total << ", credit " << int(credited);
                        if (::testing::Test::HasFailure())
                            return;
                    }
                }
            }
        }
    }
}

TEST(MondayPromise, NamesExactlyTheWeeksWinnersWhateverTheResult) {
    playEveryMondayOut(league1995(), 12);
    playEveryMondayOut(leagueNfl(), 6);
}

} // namespace
} // namespace varno::nfl
