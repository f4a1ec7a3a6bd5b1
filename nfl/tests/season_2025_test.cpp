// SPDX-License-Identifier: MIT
// The shipped 2025 NFL season (data/nfl2025/games.csv) played by a small pool: the weekly
// and season standings, the consensus player and the division standings against values
// counted by hand from the file's rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/consensus.h"
#include "core/open_data_games.h"
#include "core/player_record.h"
#include "core/schedule.h"
#include "core/schedule_csv.h"
#include "core/standings.h"
#include "nfl/division_standings.h"
#include "core/tests/season_2025.h"
#include "testing/scripted_port.h"

namespace varno::nfl {
namespace {

using varno::testing::season2025;

// The season as it stood after week 13, the last week the file has every result of.
PoolSchedule throughWeek13() {
    PoolSchedule schedule = season2025();
    for (int week = 14; week <= WeeksInFile; ++week)
        for (int slot = 0; slot < schedule.league().slotsPerWeek; ++slot) {
            GameRecord& game = schedule.game(week, slot);
            game.setWinner(NoTeam);
            game.setWinPoints(-1);
            game.setLosePoints(-1);
        }
    return schedule;
}

struct Row {
    const char* team;
    int won, lost, tied;
    const char* pct;
    int pointsFor, pointsAgainst;
    int divisionWon, divisionLost, divisionTied;
};

void expectRows(const std::vector<TeamRecord>& list, const std::vector<Row>& rows) {
    ASSERT_EQ(list.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TeamRecord& r = list[i];
        const Row& want = rows[i];
        SCOPED_TRACE(want.team);
        EXPECT_EQ(leagueNfl().teamText(r.team), want.team);
        EXPECT_EQ((std::array{r.won, r.lost, r.tied}),
                  (std::array{want.won, want.lost, want.tied}));
        EXPECT_EQ(r.pct, want.pct);
        EXPECT_EQ(r.pointsFor, want.pointsFor);
        EXPECT_EQ(r.pointsAgainst, want.pointsAgainst);
        EXPECT_EQ((std::array{r.divisionWon, r.divisionLost, r.divisionTied}),
                  (std::array{want.divisionWon, want.divisionLost, want.divisionTied}));
    }
}

// Counted from the rows of weeks 1-13. GB's 40-40 tie at DAL in week 4 is half a win and
// half a loss for both: GB (8.5 of 12) stands between CHI (9 of 12) and DET (7 of 12).
TEST(Season2025, DivisionStandingsThroughWeek13) {
    const PoolSchedule schedule = throughWeek13();
    const League& league = schedule.league();
    ASSERT_EQ(league.divisions[0].name, "East");
    ASSERT_EQ(league.divisions[1].name, "North");
    expectRows(divisionList(schedule, 0), {
                                              {"PHI", 8, 4, 0, " .667", 270, 249, 2, 2, 0},
                                              {"DAL", 6, 5, 1, " .542", 351, 342, 3, 1, 0},
                                              {"WAS", 3, 9, 0, " .250", 262, 323, 1, 1, 0},
                                              {"NYG", 2, 11, 0, " .154", 279, 367, 1, 3, 0},
                                          });
    expectRows(divisionList(schedule, 1), {
                                              {"CHI", 9, 3, 0, " .750", 313, 307, 1, 2, 0},
                                              {"GB", 8, 3, 1, " .708", 294, 226, 3, 0, 0},
                                              {"DET", 7, 5, 0, " .583", 350, 274, 1, 3, 0},
                                              {"MIN", 4, 8, 0, " .333", 224, 281, 2, 2, 0},
                                          });
    EXPECT_EQ(divisionLine(divisionList(schedule, 1)[1]),
              "GB \t 8\t 3\t 1\t .708\t294\t226\t3-0-0");
}

// Four players: HOME always picks the home team, AWAY the visitor, SPLIT the visitor in
// even slots and the home team in odd ones, LATE the visitor from week 10 on and nothing
// before. Guesses 40, 45, 50 and (from week 10) 38. No spreads.
class Season2025Pool : public ::testing::Test {
protected:
    void SetUp() override {
        players.insert(makeConsensusPlayer(leagueNfl()));
        for (const char* name : {"HOME", "AWAY", "SPLIT", "LATE"}) {
            auto player = std::make_unique<PlayerRecord>(name, true, leagueNfl());
            const std::string who = name;
            for (int week = 1; week <= schedule.league().weeksOffered; ++week) {
                WeekPicks& picks = player->week(week);
                for (int slot = 0; slot < schedule.gamesPerWeek(week); ++slot) {
                    const GameRecord& game = schedule.game(week, slot);
                    const bool visitor = who == "AWAY" || (who == "SPLIT" && slot % 2 == 0) ||
                                         (who == "LATE" && week >= 10);
                    const bool none = who == "LATE" && week < 10;
                    picks.picks[std::size_t(slot)] = none      ? NoTeam
                                                     : visitor ? game.visitor()
                                                               : game.home();
                }
                picks.tiebreaker = std::int16_t(who == "HOME"    ? 40
                                                : who == "AWAY"  ? 45
                                                : who == "SPLIT" ? 50
                                                : week >= 10     ? 38
                                                                 : -1);
            }
            players.insert(std::move(player));
        }
        for (int week = 1; week <= schedule.league().weeksOffered; ++week)
            ComputeConsensus(players, schedule, week);
    }

    WeeklyStandings weekly(int week) {
        return WeeklyStandings::compute(schedule, players, week, rules, port);
    }

    PoolSchedule schedule = season2025();
    PlayerList players;
    ScoringRules rules;
    varno::testing::ScriptedPort port;
};

struct WeekCase {
    int week;
    int mondayTotal;
    bool complete;
    std::vector<std::string> lines;
    std::string winnerMessage;
    std::string consensusMessage;
};

// Week 1: 16 games, the Monday game MIN at CHI (51). Week 4 holds the tie, which credits
// everybody, LATE's missing pick too; HOME and SPLIT share the top, HOME nearer 31 (CIN
// at DEN). Week 13 ends on Monday with NYG at NE (48). Week 14 still waits for its Monday
// game (PHI at LAC): three players level so far.
TEST_F(Season2025Pool, WeeklyStandingsAndTheConsensusPlayer) {
    const WeekCase cases[] = {
        {1,
         51,
         true,
         {"  1.\tHOME\t 9\t  9", "  2.\tSPLIT\t 7\t  7", "  2.\tAWAY\t 7\t  7",
          "  4.\tLATE\t 0\t  0"},
         "HOME wins the week!",
         "Last week: 7 right\r\nSeason: 7 out of 16 (44%)"},
        {4,
         31,
         true,
         {"  1.\tHOME\t12\t 40", "  1.\tSPLIT\t12\t 34", "  3.\tAWAY\t 5\t 25",
          "  4.\tLATE\t 1\t  1"},
         "There is a 2-way tie for first place.  HOME wins on the tiebreaker!",
         "Last week: 12 right\r\nSeason: 34 out of 64 (53%)"},
        {13,
         48,
         true,
         {"  1.\tSPLIT\t10\t102", "  2.\tLATE\t 8\t 27", "  2.\tHOME\t 8\t107",
          "  2.\tAWAY\t 8\t 88"},
         "SPLIT wins the week!",
         "Last week: 5 right\r\nSeason: 85 out of 194 (44%)"},
        {14,
         -1,
         false,
         {"  1.\tAWAY\t 8\t 96", "  1.\tLATE\t 8\t 35", "  1.\tSPLIT\t 8\t110",
          "  4.\tHOME\t 5\t112"},
         "There is a 3-way tie for the week.\r\nAWAY, LATE and SPLIT are tied so far.",
         "Last week: 5 right\r\nSeason: 90 out of 208 (43%)"},
    };
    for (const WeekCase& c : cases) {
        SCOPED_TRACE(c.week);
        const WeeklyStandings standings = weekly(c.week);
        EXPECT_EQ(standings.mondayTotal, c.mondayTotal);
        EXPECT_EQ(standings.weekComplete, c.complete);
        EXPECT_EQ(standings.lines, c.lines);
        EXPECT_EQ(standings.winnerMessage, c.winnerMessage);
        EXPECT_EQ(standings.consensusMessage, c.consensusMessage);
    }
}

// Up to week 9 HOME and AWAY cancel out and SPLIT decides; from week 10 LATE sides with
// the visitor, so the odd slots, where HOME and SPLIT pick the home team, are split votes.
TEST_F(Season2025Pool, ConsensusPicksAndGuesses) {
    const PlayerRecord& consensus = *players.find(ConsensusPoolName);
    const WeekPicks& week1 = consensus.week(1);
    EXPECT_EQ(week1.picks[15], schedule.game(1, 15).home()) << "the 16th game counts";
    EXPECT_EQ(week1.picks[14], schedule.game(1, 14).visitor());
    EXPECT_EQ(week1.tiebreaker, 45);
    const WeekPicks& week10 = consensus.week(10);
    EXPECT_EQ(week10.picks[0], schedule.game(10, 0).visitor());
    EXPECT_EQ(week10.picks[1], TieTeam);
    EXPECT_EQ(week10.picks[13], TieTeam);
    EXPECT_EQ(week10.tiebreaker, 43); // 173 / 4
}

// The final standings are week 18's: no game after week 14 has a result, and every game
// of the 18 weeks counts in the consensus player's record.
TEST_F(Season2025Pool, FinalStandingsAreWeek18s) {
    const SeasonStandings final =
        SeasonStandings::compute(schedule, players, schedule.league().weeksOffered, rules, port);
    EXPECT_EQ(final.week, 18);
    EXPECT_EQ(final.lines,
              (std::vector<std::string>{"  1.\tHOME\t 0\t112", "  2.\tSPLIT\t 0\t110",
                                        "  3.\tAWAY\t 0\t 96", "  4.\tLATE\t 0\t 35"}));
    EXPECT_EQ(final.consensusMessage, "season record: 90 out of 272 (33%)");
    // Week 18 has no Monday game: its last, CAR at TB on Sunday, is the tiebreaker game.
    const GameRecord* last = schedule.lastGame(18);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(leagueNfl().teamText(last->visitor()), "CAR");
    EXPECT_EQ(leagueNfl().teamText(last->home()), "TB");
}

} // namespace
} // namespace varno::nfl
