// SPDX-License-Identifier: MIT
// Weekly and season standings: ranking, tiebreaker, display lines and messages.
#include "core/standings.h"

#include <gtest/gtest.h>

#include "core/standings_text.h"
#include "core/tests/scoring_fixture.h"
#include "testing/scripted_port.h"

namespace varno {
namespace {

using testing::ScoringPool;

// Reduces the ranked entries to their names in ranking order, so one comparison checks both who is
// listed and in what order.
std::vector<std::string> namesOf(const std::vector<StandingEntry>& entries) {
    std::vector<std::string> names;
    for (const StandingEntry& entry : entries)
        names.push_back(entry.poolName);
    return names;
}

// Week 1 of 15 games whose Monday-night game (slot 14) ends 24-17, a total of 41.
class WeeklyPool : public ::testing::Test {
protected:
    // googletest runs this once per test. The table-driven tests that replace `pool` inside a loop
    // therefore call it again by hand, or the Monday score and the consensus player would be
    // absent from their later rows.
    void SetUp() override {
        pool.fillWeek(1, 15);
        GameRecord& monday = *pool.schedule.lastGame(1);
        monday.setWinPoints(24);
        monday.setLosePoints(17);
        // compute looks this player up and beeps on the port when it is absent, and the port made
        // in weekly() has no beep scripted.
        pool.add(ConsensusPoolName);
    }
    // May be called again with the same name for another week: add then hands back the existing
    // record, so both weeks count toward one season total. A guess of -1 stands for no guess.
    void player(const char* name, int right, int guess, int week = 1) {
        PlayerRecord& record = pool.add(name);
        pool.pickRight(record, week, right);
        record.week(week).tiebreaker = std::int16_t(guess);
    }
    // Takes away only the winner and leaves the entered points alone. That is enough for the week
    // to count as incomplete and for mondayTotal to become -1.
    void openMonday() { pool.schedule.lastGame(1)->setWinner(NoTeam); }
    // Computes from the pool as it stands at the call, under default scoring rules. The result is
    // a snapshot, so a test that changes the schedule afterwards has to call this again.
    WeeklyStandings weekly(int week = 1) {
        testing::ScriptedPort port;
        return WeeklyStandings::compute(pool.schedule, pool.players, week, {}, port);
    }

    ScoringPool pool;
};

// ANN and BOB always tie on 10 right, so only their guesses decide. Against a total of 41, guesses
// of 38 and 45 are 3 and 4 away and ANN wins; 45 and 40 are 4 and 1 away and BOB wins; 38 and 44
// are both 3 away and the tie stands.
TEST_F(WeeklyPool, LeadersTiedOnScoreGoToTheTiebreaker) {
    const struct {
        const char* what;
        int annGuess;
        int bobGuess;
        bool complete;
        std::vector<std::string> order;
        // Counts the leaders still level after the guesses are measured; 1 means the tiebreaker
        // found a single winner.
        int tiedOnTiebreaker;
        const char* message;
        bool withoutScores = false; // the Monday winner entered without its scores
    } cases[] = {
        {"ANN nearer",
         38,
         45,
         true,
         {"ANN", "BOB", "CAL"},
         1,
         "There is a 2-way tie for first place.  ANN wins on the tiebreaker!"},
        {"BOB nearer",
         45,
         40,
         true,
         {"BOB", "ANN", "CAL"},
         1,
         "There is a 2-way tie for first place.  BOB wins on the tiebreaker!"},
        {"equally near",
         38,
         44,
         true,
         {"ANN", "BOB", "CAL"},
         2,
         "There is a 2-way tie for the week.\r\nANN and BOB tie on the tiebreaker!"},
        {"Monday open",
         45,
         40,
         false,
         {"ANN", "BOB", "CAL"},
         2,
         "There is a 2-way tie for the week.\r\nANN and BOB are tied so far."},
        // No total to measure by: the leaders stay tied, the lowest guess does not win.
        {"Monday winner without scores",
         45,
         40,
         true,
         {"ANN", "BOB", "CAL"},
         2,
         "There is a 2-way tie for the week.\r\nANN and BOB tie on the tiebreaker!",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from an empty pool, otherwise the players and the changed Monday game of
        // the row before would leak into this one.
        pool = ScoringPool{};
        SetUp();
        player("ANN", 10, c.annGuess);
        player("BOB", 10, c.bobGuess);
        // CAL guesses the total exactly but has one pick fewer, which shows that the tiebreaker
        // never lifts a player over a better score.
        player("CAL", 9, 41);
        if (!c.complete)
            openMonday();
        if (c.withoutScores) {
            // -1 marks points that were not entered. The winner stays set, so the week is still
            // complete although there is no total.
            pool.schedule.lastGame(1)->setWinPoints(-1);
            pool.schedule.lastGame(1)->setLosePoints(-1);
        }

        const WeeklyStandings standings = weekly();
        EXPECT_EQ(standings.mondayTotal, c.complete && !c.withoutScores ? 41 : -1);
        EXPECT_EQ(standings.weekComplete, c.complete);
        EXPECT_EQ(namesOf(standings.entries), c.order);
        // This tie is counted on score alone, before the tiebreaker, so it is 2 in every row, even
        // where one leader goes on to win.
        EXPECT_EQ(standings.tiedOnScore, 2);
        EXPECT_EQ(standings.tiedOnTiebreaker, c.tiedOnTiebreaker);
        EXPECT_EQ(standings.winnerMessage, c.message);
        // Both leaders keep rank 1 even when the tiebreaker separates them, and CAL takes rank 3
        // because two players stand above. The last two columns are the week's score and the
        // season total, equal here because only week 1 has picks.
        const std::vector<std::string> lines = {"  1.\t" + c.order[0] + "\t10\t 10",
                                                "  1.\t" + c.order[1] + "\t10\t 10",
                                                "  3.\tCAL\t 9\t  9"};
        EXPECT_EQ(standings.lines, lines);
    }
}

// The consensus player does not count as a player, so a pool with one entrant or none gets the
// "Only one Player!" message. In the two-player rows AMY guesses the total exactly, yet ZED wins
// with 12 right against 11.
TEST_F(WeeklyPool, SingleLeaderAndTooFewPlayers) {
    const struct {
        const char* what;
        int players;
        bool complete;
        const char* message;
        // One number serves both tie counts: a leader without a rival counts as 1, and an empty
        // list gives 0.
        int tied;
    } cases[] = {
        {"leader, complete", 2, true, "ZED wins the week!", 1},
        {"leader, Monday open", 2, false, "ZED leads so far", 1},
        {"one player", 1, true, "Only one Player!", 1},
        {"no players", 0, true, "Only one Player!", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pool = ScoringPool{};
        SetUp();
        if (c.players >= 1)
            player("ZED", 12, 50);
        if (c.players >= 2)
            player("AMY", 11, 41);
        if (!c.complete)
            openMonday();
        const WeeklyStandings standings = weekly();
        EXPECT_EQ(standings.winnerMessage, c.message);
        EXPECT_EQ(standings.tiedOnScore, c.tied);
        EXPECT_EQ(standings.tiedOnTiebreaker, c.tied);
        EXPECT_EQ(standings.lines.size(), std::size_t(c.players));
    }
}

// The leaders, level on the tiebreaker, stand in ascending name order (AL, AMY), while the tied
// players below them stand in descending order (ZED, MAX, BOB). Ranks skip by the size of the
// group above: 1, 1, 3, 3, 3, 6.
TEST_F(WeeklyPool, EqualScoresStandInDescendingNameOrderAndShareTheirRank) {
    pool.fillWeek(2, 15);
    // Week 1 totals differ, so a rank copied from the season total would show.
    const struct {
        const char* name;
        int week1;
        int week2;
    } players[] = {{"AL", 3, 9},  {"AMY", 4, 9}, {"BOB", 1, 7},
                   {"EVE", 5, 5}, {"MAX", 2, 7}, {"ZED", 6, 7}};
    for (const auto& p : players) {
        player(p.name, p.week1, 40, 1);
        player(p.name, p.week2, 40, 2);
    }
    const WeeklyStandings standings = weekly(2);
    EXPECT_EQ(namesOf(standings.entries),
              (std::vector<std::string>{"AL", "AMY", "ZED", "MAX", "BOB", "EVE"}));
    // The last column adds both weeks, such as 3 + 9 = 12 for AL. AMY's higher season total of 13
    // does not move her above AL, since the weekly ranking ignores it.
    EXPECT_EQ(standings.lines,
              (std::vector<std::string>{"  1.\tAL\t 9\t 12", "  1.\tAMY\t 9\t 13",
                                        "  3.\tZED\t 7\t 13", "  3.\tMAX\t 7\t  9",
                                        "  3.\tBOB\t 7\t  8", "  6.\tEVE\t 5\t 10"}));
    EXPECT_EQ(standings.winnerMessage,
              "There is a 2-way tie for the week.\r\nAL and AMY tie on the tiebreaker!");
}

// All three have 8 right, so distance from the total alone sets the order: BOB is 0 away, CAL 45 -
// 30 = 15, and ANN 30 - (-1) = 31.
TEST_F(WeeklyPool, TiebreakerDistance) {
    pool.schedule.lastGame(1)->setWinPoints(20);
    pool.schedule.lastGame(1)->setLosePoints(10); // total 30
    player("ANN", 8, -1);
    player("BOB", 8, 30);
    player("CAL", 8, 45);
    WeeklyStandings standings = weekly();
    // Stops the test if the list is not as expected, because the lines below index three entries.
    ASSERT_EQ(namesOf(standings.entries), (std::vector<std::string>{"BOB", "CAL", "ANN"}));
    EXPECT_EQ(standings.entries[0].tiebreakerDistance, 0);
    EXPECT_EQ(standings.entries[1].tiebreakerDistance, 15);
    EXPECT_EQ(standings.entries[2].tiebreakerDistance, 31); // no guess is measured as -1
    EXPECT_EQ(standings.entries[2].tiebreakerGuess, -1);
    EXPECT_EQ(standings.winnerMessage,
              "There is a 3-way tie for first place.  BOB wins on the tiebreaker!");

    // Without a Monday winner there is nothing to measure against, so a new computation has to
    // give distance 0 to everyone, whatever they guessed.
    openMonday();
    standings = weekly();
    for (const StandingEntry& entry : standings.entries)
        EXPECT_EQ(entry.tiebreakerDistance, 0);
}

// The limit applies to those level on the tiebreaker, not on score. With 25 of them, 26 players
// tie on score and the names are still listed; with 26 the whole message shrinks to a count.
TEST_F(WeeklyPool, MoreThanTwentyFiveLeadersAreOnlyCounted) {
    for (int count : {25, 26}) {
        SCOPED_TRACE(count);
        pool = ScoringPool{};
        SetUp();
        std::string names;
        for (int i = 1; i <= count; ++i) {
            // Two digits with a leading zero make name order equal number order, so P02 comes
            // before P10 and the list built here matches the ranking.
            const std::string name = formatText("P%02d", i);
            player(name.c_str(), 6, 41);
            // Nothing precedes the first name, " and " precedes the last and a comma the others,
            // giving "P01, P02, ... and P25".
            names += (i == 1 ? "" : i == count ? " and " : ", ") + name;
        }
        player("ZZZ", 6, 50); // tied on score, beaten on the tiebreaker
        const WeeklyStandings standings = weekly();
        EXPECT_EQ(standings.tiedOnScore, count + 1);
        EXPECT_EQ(standings.tiedOnTiebreaker, count);
        EXPECT_EQ(standings.entries.back().poolName, "ZZZ");
        if (count > 25)
            EXPECT_EQ(standings.winnerMessage, "26 Players tie on the tiebreaker!");
        else
            EXPECT_EQ(standings.winnerMessage,
                      formatText("There is a %d-way tie for the week.\r\n", count + 1) + names +
                          " tie on the tiebreaker!");
    }
}

// Calls the message function directly with chosen counts. The names come from the front of the
// entries, as many as tie on the tiebreaker, so 4 and 2 name ANN and BOB only. The last row can
// claim 30 with four entries because the counted form names nobody.
TEST(WeeklyWinnerMessage, NameLists) {
    std::vector<StandingEntry> entries;
    for (const char* name : {"ANN", "BOB", "CAL", "DON"})
        entries.push_back({name, 5, 5, 0, 0});
    const struct {
        int tiedOnScore;
        int tiedOnTiebreaker;
        bool complete;
        const char* message;
    } cases[] = {
        {3, 3, false, "There is a 3-way tie for the week.\r\nANN, BOB and CAL are tied so far."},
        {4, 4, true,
         "There is a 4-way tie for the week.\r\nANN, BOB, CAL and DON tie on the "
         "tiebreaker!"},
        {4, 2, true, "There is a 4-way tie for the week.\r\nANN and BOB tie on the tiebreaker!"},
        {30, 30, false, "30 Players tie on the tiebreaker!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(weeklyWinnerMessage(entries, c.tiedOnScore, c.tiedOnTiebreaker, c.complete),
                  c.message);
}

TEST_F(WeeklyPool, ConsensusIsScoredApartAndCached) {
    pool.fillWeek(2, 15);
    // The reference is read again after ANN is added, so it counts on add leaving existing records
    // where they are.
    PlayerRecord& cons = *pool.players.find(ConsensusPoolName);
    pool.pickRight(cons, 1, 12);
    pool.pickRight(cons, 2, 9);
    // Lies past the week asked for; computing week 2 must leave this value as it is.
    cons.week(3).correct = 7;
    player("ANN", 11, 40, 1);
    player("ANN", 14, 40, 2);

    const WeeklyStandings standings = weekly(2);
    EXPECT_EQ(namesOf(standings.entries), std::vector<std::string>{"ANN"});
    // 12 + 9 = 21 right out of 2 weeks of 15 games, or 70%.
    EXPECT_EQ(standings.consensusMessage, "Last week: 9 right\r\nSeason: 21 out of 30 (70%)");
    EXPECT_EQ(cons.week(1).correct, 12);
    EXPECT_EQ(cons.week(2).correct, 9);
    EXPECT_EQ(cons.week(3).correct, 7);
    EXPECT_EQ(pool.players.find("ANN")->week(1).correct, 11);
    EXPECT_EQ(pool.players.find("ANN")->week(2).correct, 14);
}

// ANN picks all 15 games right. With the spread rules on, the push in slot 0 no longer counts for
// her and the score drops to 14; with them off it stays 15.
TEST_F(WeeklyPool, SpreadRulesReachTheScores) {
    // Slot 0 becomes a push: the visitor, favoured by 10, wins 20-10.
    pool.schedule.game(1, 0).setSpread(10.0);
    player("ANN", 15, 41);
    const struct {
        ScoringRules rules;
        int score;
    } cases[] = {{{false, SpreadMethod::Underdog}, 15}, {{true, SpreadMethod::Underdog}, 14}};
    for (const auto& c : cases) {
        testing::ScriptedPort port;
        const WeeklyStandings standings =
            WeeklyStandings::compute(pool.schedule, pool.players, 1, c.rules, port);
        EXPECT_EQ(standings.entries[0].weekScore, c.score);
    }
}

TEST_F(WeeklyPool, MissingConsensusPlayerBeepsAndLeavesItsMessageEmpty) {
    // Also removes the consensus player that SetUp added.
    pool.players.clear();
    player("ANN", 11, 40);
    testing::ScriptedPort port;
    port.expectBeep();
    const WeeklyStandings weekly =
        WeeklyStandings::compute(pool.schedule, pool.players, 1, {}, port);
    EXPECT_EQ(weekly.consensusMessage, "");
    EXPECT_EQ(weekly.winnerMessage, "Only one Player!");

    // The season computation looks the consensus player up itself and beeps again, so it needs its
    // own expectation.
    port.expectBeep();
    const SeasonStandings season =
        SeasonStandings::compute(pool.schedule, pool.players, 1, {}, port);
    EXPECT_EQ(season.consensusMessage, "");
    EXPECT_EQ(season.lines, std::vector<std::string>{"  1.\tANN\t11\t 11"});
}

// With no games there is no last game, hence no total, and guesses of 40 and 30 cannot break the
// tie. The consensus percentage must come out as 0 rather than divide by zero games.
TEST_F(WeeklyPool, WeekWithoutGames) {
    pool.schedule.setGamesPerWeek(1, 0);
    player("ANN", 0, 40);
    player("BOB", 0, 30);
    const WeeklyStandings standings = weekly();
    EXPECT_EQ(standings.mondayTotal, -1);
    EXPECT_FALSE(standings.weekComplete);
    EXPECT_EQ(standings.winnerMessage,
              "There is a 2-way tie for the week.\r\nANN and BOB are tied so far.");
    EXPECT_EQ(standings.consensusMessage, "Last week: 0 right\r\nSeason: 0 out of 0 (0%)");
}

TEST(FormatText, TextsOfAnyLength) {
    EXPECT_EQ(formatText("%3ld.\t%s", 7L, "ANN"), "  7.\tANN");
    // The 301 characters of the result must come back whole, not cut to a fixed length.
    const std::string names(300, 'x');
    EXPECT_EQ(formatText("%s!", names.c_str()), names + "!");
    EXPECT_EQ(formatText("%s", ""), "");
}

// Weeks of 15 games, every game with a result.
class SeasonPool : public ::testing::Test {
protected:
    // Every week has games, so the number of games counted depends only on the week asked for: 4 x
    // 15 = 60 or 17 x 15 = 255.
    void SetUp() override {
        for (int week = 1; week <= WeeksOffered; ++week)
            pool.fillWeek(week, 15);
        pool.add(ConsensusPoolName);
    }
    // `right` correct picks in each of the weeks listed from week 1 on.
    PlayerRecord& player(const char* name, std::initializer_list<int> rightPerWeek) {
        PlayerRecord& record = pool.add(name);
        int week = 1;
        for (int right : rightPerWeek)
            pool.pickRight(record, week++, right);
        return record;
    }
    SeasonStandings season(int week) {
        testing::ScriptedPort port;
        return SeasonStandings::compute(pool.schedule, pool.players, week, {}, port);
    }

    ScoringPool pool;
};

// Through week 7 ANN has 6 x 15 + 10 = 100 and BOB 13 + 5 x 15 + 12 = 100, so they share rank 2
// and CAL's 98 takes rank 4. DAN shows 105, not 120, because week 8 is left out.
TEST_F(SeasonPool, EqualTotalsStandInDescendingNameOrder) {
    player("ANN", {15, 15, 15, 15, 15, 15, 10});
    player("BOB", {13, 15, 15, 15, 15, 15, 12});
    player("CAL", {15, 15, 15, 15, 15, 15, 8});
    player("DAN", {15, 15, 15, 15, 15, 15, 15, 15}); // week 8 is past the table
    const SeasonStandings standings = season(7);
    EXPECT_EQ(standings.week, 7);
    EXPECT_EQ(standings.lines,
              (std::vector<std::string>{"  1.\tDAN\t15\t105", "  2.\tBOB\t12\t100",
                                        "  2.\tANN\t10\t100", "  4.\tCAL\t 8\t 98"}));
    // A season has no tiebreaker, so both fields stay 0 in every entry.
    for (const StandingEntry& entry : standings.entries) {
        EXPECT_EQ(entry.tiebreakerGuess, 0);
        EXPECT_EQ(entry.tiebreakerDistance, 0);
    }
}

// 41 of 60 is 68.3%, printed as 68. Weeks without consensus picks still add their games, which is
// why the same 41 becomes 16% of 255.
TEST_F(SeasonPool, ConsensusRecordRoundsHalvesUp) {
    PlayerRecord& cons = *pool.players.find(ConsensusPoolName);
    const int right[] = {10, 11, 9, 11}; // 41 of 60
    for (int week = 1; week <= 4; ++week)
        pool.pickRight(cons, week, right[week - 1]);
    player("ANN", {15});

    EXPECT_EQ(season(4).consensusMessage, "season record: 41 out of 60 (68%)");
    testing::ScriptedPort port;
    EXPECT_EQ(WeeklyStandings::compute(pool.schedule, pool.players, 4, {}, port).consensusMessage,
              "Last week: 11 right\r\nSeason: 41 out of 60 (68%)");
    // The final standings count all 17 weeks of the season.
    EXPECT_EQ(season(WeeksOffered).consensusMessage, "season record: 41 out of 255 (16%)");
}

} // namespace
} // namespace varno
