// SPDX-License-Identifier: MIT
#include <sstream>

#include <gtest/gtest.h>

#include "core/open_data_games.h"
#include "core/tests/season_2025.h"

namespace varno {
namespace {

// The published column order, cut to a few of its columns besides the needed ones, so
// that the reader is seen to pick columns by name.
const std::string Header = "game_id,season,game_type,week,gameday,weekday,gametime,away_team,"
                           "away_score,home_team,home_score,location,spread_line,stadium\n";

// Fields go out in Header's order, 14 to a row: the fixed "x", "Sunday" and "Home" fill columns
// the tests don't vary. The stadium is quoted with a comma inside, so a reader that splits at each
// comma would count 15 fields and fail every test using this row. Arguments are written as given,
// without quoting or escaping, which lets a caller pass text that already holds its quotes, such
// as "\"2025-09-28\"".
std::string row(std::string_view season, std::string_view type, std::string_view week,
                std::string_view day, std::string_view time, std::string_view away,
                std::string_view awayScore, std::string_view home, std::string_view homeScore,
                std::string_view spread) {
    std::ostringstream out;
    out << "x," << season << ',' << type << ',' << week << ',' << day << ",Sunday," << time << ','
        << away << ',' << awayScore << ',' << home << ',' << homeScore << ",Home," << spread
        << ",\"Field, Town\"\n";
    return out.str();
}

// Codes are looked up by the league's own spelling. An expected value written as nfl("WAS")
// therefore also shows that the file's WSH was translated by the reader.
TeamId nfl(std::string_view code) {
    return leagueNfl().teamIdExact(code);
}

// Each row of the season in its week's next slot; the rows of other seasons and of the
// playoffs are passed over; a spread and scores in the schedule's own encoding.
TEST(OpenDataGames, RowsOfTheRegularSeasonFillTheirWeeksInFileOrder) {
    const std::string csv =
        "\xEF\xBB\xBF" + Header +
        row("2024", "REG", "1", "2024-09-05", "20:20", "BAL", "20", "KC", "27", "3") +
        row("2025", "REG", "2", "2025-09-11", "20:15", "WSH", "27", "GB", "18", "-3.5") +
        row("2025", "REG", "1", "2025-09-04", "20:20", "DAL", "20", "PHI", "24", "8.5") +
        row("2025", "REG", "1", "2025-09-07", "13:00", "LAR", "\"\"", "LV", "", "0") +
        row("2025", "WC", "19", "2026-01-10", "16:30", "LA", "", "CAR", "", "") +
        row("2025", "REG", "4", "\"2025-09-28\"", "20:20", "GB", "40", "DAL", "40", "") + "\r\n" +
        row("2025", "REG", "1", "", "", "TB", "23", "ATL", "20", "-1.5");
    const SeasonCsvRead read = readOpenDataSeason(csv, 2025);
    // The message is evaluated only when the assertion fails, so front() is not called for an
    // accepted read.
    ASSERT_TRUE(read.accepted()) << read.problems.front().text();
    EXPECT_EQ(read.season.league, &leagueNfl());
    EXPECT_TRUE(read.season.withResults);
    EXPECT_TRUE(read.season.withKickoffs);
    // Entries are ordered by week and then slot, while line keeps the row's place in the file. A
    // result holds the winner, the winner's score and then the loser's: DAL 20 at PHI 24 becomes
    // {PHI, 24, 20}. A positive spread favours the home team and is stored with 100 added, so 8.5
    // becomes 108.5; a negative one loses its sign, so -3.5 becomes 3.5. Both "0" and an empty
    // spread give 0.0. A missing day is 0 and a missing time is -1, as 0 would be midnight.
    struct Expected {
        int line, week, slot;
        TeamId visitor, home;
        GameResult result;
        double spread;
        Kickoff kickoff;
    } const expected[] = {
        {4, 1, 0, nfl("DAL"), nfl("PHI"), {nfl("PHI"), 24, 20}, 108.5, {20250904, 2020}},
        {5, 1, 1, nfl("LA"), nfl("LV"), {}, 0.0, {20250907, 1300}},
        {9, 1, 2, nfl("TB"), nfl("ATL"), {nfl("TB"), 23, 20}, 1.5, {0, -1}},
        {3, 2, 0, nfl("WAS"), nfl("GB"), {nfl("WAS"), 27, 18}, 3.5, {20250911, 2015}},
        {7, 4, 0, nfl("GB"), nfl("DAL"), {TieTeam, 40, 40}, 0.0, {20250928, 2020}},
    };
    // This has to stop the test on a mismatch, since the loop indexes games by the length of
    // expected.
    ASSERT_EQ(read.season.games.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const CsvGame& game = read.season.games[i];
        const Expected& want = expected[i];
        SCOPED_TRACE(want.line);
        EXPECT_EQ(game.line, want.line);
        EXPECT_EQ(game.week, want.week);
        EXPECT_EQ(game.slot, want.slot);
        EXPECT_EQ(game.visitor, want.visitor);
        EXPECT_EQ(game.home, want.home);
        EXPECT_EQ(game.result, want.result);
        // Whole and half points are exact in a double, so plain equality is enough here.
        EXPECT_EQ(game.spread, want.spread);
        EXPECT_EQ(game.kickoff, want.kickoff);
    }
    // The array counts from zero, so week 1 is at index 0. Week 3 has no row and stays 0 between
    // weeks that have games.
    EXPECT_EQ(read.season.gamesPerWeek[0], 3);
    EXPECT_EQ(read.season.gamesPerWeek[1], 1);
    EXPECT_EQ(read.season.gamesPerWeek[2], 0);
    EXPECT_EQ(read.season.gamesPerWeek[3], 1);
    // A season is listed once however many rows it has: six rows here carry 2025, one of them a
    // playoff game.
    EXPECT_EQ(openDataSeasons(csv), (std::vector<int>{2024, 2025}));
    EXPECT_TRUE(isOpenDataGames(csv));
}

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores. The problems are the full texts in the order expected from the reader.
struct Damage {
    const char* name;
    std::string csv;
    std::vector<std::string> problems;
};

std::string weekOf(int games) {
    std::string rows;
    for (int i = 0; i < games; ++i)
        rows += row("2025", "REG", "3", "2025-09-21", "13:00", "NYJ", "", "MIA", "", "");
    return rows;
}

class OpenDataGamesRefuses : public ::testing::TestWithParam<Damage> {};

// Comparing whole lists makes an extra, missing or misplaced problem fail the case as well. One
// bad row must not end the reading, since most cases expect a problem from each of several rows.
TEST_P(OpenDataGamesRefuses, EveryRowWithItsReason) {
    const SeasonCsvRead read = readOpenDataSeason(GetParam().csv, 2025);
    std::vector<std::string> texts;
    for (const CsvProblem& problem : read.problems)
        texts.push_back(problem.text());
    EXPECT_EQ(texts, GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, OpenDataGamesRefuses,
    ::testing::Values(
        Damage{"UnknownTeams",
               Header + row("2025", "REG", "1", "", "", "OAK", "", "KC", "", "") +
                   row("2025", "REG", "1", "", "", "KC", "", "", "", "") +
                   row("2025", "REG", "1", "", "", "KC", "", "kc", "", ""),
               {"line 2: unknown team OAK", "line 3: unknown team ", "line 4: unknown team kc"}},
        Damage{"WeeksPast18AndBadWeeks",
               Header + row("2025", "REG", "19", "", "", "KC", "", "LV", "", "") +
                   row("2025", "REG", "0", "", "", "KC", "", "LV", "", "") +
                   row("2025", "REG", "w1", "", "", "KC", "", "LV", "", ""),
               {"line 2: week 19 outside 1..18", "line 3: week 0 outside 1..18",
                "line 4: bad week w1"}},
        Damage{"SeventeenGamesInAWeek",
               Header + weekOf(17),
               {"line 18: week 3 has more than 16 games"}},
        Damage{"BadScores",
               Header + row("2025", "REG", "1", "", "", "KC", "-3", "LV", "10", "") +
                   row("2025", "REG", "1", "", "", "KC", "1000", "LV", "10", "") +
                   row("2025", "REG", "1", "", "", "KC", "", "LV", "10", "") +
                   row("2025", "REG", "1", "", "", "KC", "7", "LV", "", "") +
                   row("2025", "REG", "1", "", "", "KC", "7", "LV", "1.5", ""),
               {"line 2: bad away_score -3", "line 3: away_score 1000 outside 0..999",
                "line 4: away_score is empty but home_score is not",
                "line 5: home_score is empty but away_score is not", "line 6: bad home_score 1.5"}},
        Damage{"BadSpreads",
               Header + row("2025", "REG", "1", "", "", "KC", "", "LV", "", "2.25") +
                   row("2025", "REG", "1", "", "", "KC", "", "LV", "", "+3") +
                   row("2025", "REG", "1", "", "", "KC", "", "LV", "", "100") +
                   row("2025", "REG", "1", "", "", "KC", "", "LV", "", "-"),
               {"line 2: spread_line 2.25 is not in whole or half points",
                "line 3: bad spread_line +3", "line 4: spread_line 100 outside 0..99.5",
                "line 5: bad spread_line -"}},
        Damage{"BadKickoffs",
               Header + row("2025", "REG", "1", "2025-9-4", "", "KC", "", "LV", "", "") +
                   row("2025", "REG", "1", "2025-13-04", "", "KC", "", "LV", "", "") +
                   row("2025", "REG", "1", "2025-09-04", "8:20", "KC", "", "LV", "", "") +
                   row("2025", "REG", "1", "2025-09-04", "24:00", "KC", "", "LV", "", ""),
               {"line 2: bad gameday 2025-9-4", "line 3: bad gameday 2025-13-04",
                "line 4: bad gametime 8:20", "line 5: bad gametime 24:00"}},
        // A row cut short or run together with the next one is told, whatever season it
        // holds; a row of the season whose season field is damaged too.
        Damage{"DamagedRows",
               Header + "x,2024,REG,1\n" + row("2025", "REG", "1", "", "", "KC", "", "LV", "", "") +
                   row("20x5", "REG", "1", "", "", "KC", "", "LV", "", "") +
                   "x,2025,REG,1,,,,KC,,LV,,Home,,\"open\n",
               {"line 2: expected 14 fields, found 4", "line 4: bad season 20x5",
                "line 5: a quoted field without its closing quote"}},
        Damage{"NoGamesOfTheSeason",
               Header + row("2024", "REG", "1", "", "", "KC", "", "LV", "", ""),
               {"line 0: holds no regular-season games of 2025"}},
        Damage{"NotTheOpenData",
               "week,slot,visitor,home\n1,0,KC,LV\n",
               {"line 1: expected the open NFL data's header naming season, game_type, week, "
                "away_team, home_team, away_score, home_score, spread_line"}}),
    [](const ::testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

TEST(OpenDataGames, TellsItsHeaderFromOtherTables) {
    EXPECT_FALSE(isOpenDataGames("week,slot,visitor,home\n1,0,KC,LV\n"));
    EXPECT_FALSE(isOpenDataGames(""));
    // The eight needed columns are enough, in any order, quoted or not, and with a carriage return
    // at the end. The columns for day and time are absent here, so they are not required.
    EXPECT_TRUE(isOpenDataGames("\"home_score\",spread_line,home_team,away_score,away_team,"
                                "week,game_type,season\r\n"));
    EXPECT_TRUE(openDataSeasons("week,slot,visitor,home\n1,0,KC,LV\n").empty());
}

// The shipped season as its README describes it.
TEST(OpenDataGames, ReadsTheShipped2025Season) {
    const std::string csv = varno::testing::openDataGames2025();
    // Stops here when no text was loaded, so that this is not mistaken for a fault of the reader.
    ASSERT_FALSE(csv.empty());
    EXPECT_EQ(openDataSeasons(csv), std::vector<int>{2025});
    const SeasonCsvRead read = readOpenDataSeason(csv, 2025);
    ASSERT_TRUE(read.accepted()) << read.problems.front().text();
    const SeasonCsv& season = read.season;
    // 32 teams with 17 games each make 32 * 17 / 2 = 272 games, which is also the sum of perWeek
    // below.
    ASSERT_EQ(season.games.size(), 272u);
    // 16 games where no team has its bye, 13 in week 8 with six teams off.
    const std::array<int, WeeksInFile> perWeek = {16, 16, 16, 16, 14, 15, 15, 13, 14,
                                                  14, 15, 14, 16, 14, 16, 16, 16, 16};
    EXPECT_EQ(season.gamesPerWeek, perWeek);
    int scored = 0, spreads = 0, ties = 0;
    for (const CsvGame& game : season.games) {
        // A tie has TieTeam as its winner and so counts as scored; the other 272 - 207 = 65 games
        // have no result yet.
        scored += game.result.winner != NoTeam ? 1 : 0;
        spreads += game.spread != 0.0 ? 1 : 0;
        ties += game.result.winner == TieTeam ? 1 : 0;
        EXPECT_TRUE(game.kickoff.known()) << "line " << game.line;
    }
    EXPECT_EQ(scored, 207);
    EXPECT_EQ(spreads, 224);
    EXPECT_EQ(ties, 1);
    const auto tie = std::find_if(season.games.begin(), season.games.end(),
                                  [](const CsvGame& g) { return g.result.winner == TieTeam; });
    EXPECT_EQ(tie->week, 4);
    EXPECT_EQ(tie->visitor, nfl("GB"));
    EXPECT_EQ(tie->home, nfl("DAL"));
    EXPECT_EQ(tie->result, (GameResult{TieTeam, 40, 40}));
    // The opener: PHI favoured at home by 8.5, won 24-20.
    EXPECT_EQ(season.games.front().spread, HomeSpreadOffset + 8.5);
    EXPECT_EQ(season.games.front().result, (GameResult{nfl("PHI"), 24, 20}));
    // Week 18 has no Monday game: its last game is played on Sunday, 4 January 2026.
    EXPECT_EQ(season.games.back().week, 18);
    // Slots count from zero, so slot 15 is the last of week 18's 16 games.
    EXPECT_EQ(season.games.back().slot, 15);
    EXPECT_EQ(season.games.back().kickoff.date, 20260104);

    PoolSchedule schedule;
    ASSERT_TRUE(scheduleFromSeason(season, 2025, schedule));
    EXPECT_EQ(&schedule.league(), &leagueNfl());
    EXPECT_EQ(schedule.season(), 2025);
    EXPECT_FALSE(schedule.ScheduleDirty);
    // Here the week counts from one, unlike the array index above: week 14 is perWeek[13], which
    // is 14. Its neighbours at indexes 12 and 14 are both 16, so a shift by one would show.
    EXPECT_EQ(schedule.gamesPerWeek(14), 14);
    // The week counts from one but the slot from zero, so (1, 0) is the season's first game.
    const GameRecord& opener = schedule.game(1, 0);
    EXPECT_EQ(opener.visitor(), nfl("DAL"));
    EXPECT_EQ(opener.winnerValue(), nfl("PHI"));
    EXPECT_EQ(opener.kickoff(), (Kickoff{20250904, 2020}));
    EXPECT_EQ(schedule.game(18, 15).kickoff().date, 20260104);
}

} // namespace
} // namespace varno
