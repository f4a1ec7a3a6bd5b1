// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/schedule_csv.h"

namespace varno {
namespace {

const std::string Header = "week,slot,visitor,home\n";
const std::string LongHeader =
    "week,slot,visitor,home,winner,visitor_score,home_score,favorite,spread\n";

TEST(ScheduleCsv, RowsFillTheirSlotsAndCountTheWeek) {
    PoolSchedule schedule;
    CsvProblem problem;
    // Slot 1 comes before slot 0, line endings are mixed and one line is blank: rows go by their
    // own week and slot numbers, not by their position in the text.
    std::string csv = Header + "1,1,MIN,CHI\r\n1,0,CAR,ATL\r\n\n3,0,WAS,TAB\n";
    ASSERT_TRUE(scheduleFromCsv(csv, schedule, problem)) << problem.text();
    EXPECT_EQ(schedule.game(1, 0).visitor(), 4);
    EXPECT_EQ(schedule.game(1, 0).home(), 1);
    EXPECT_EQ(schedule.game(1, 1).visitor(), 17);
    EXPECT_EQ(schedule.game(3, 0).home(), 29);
    EXPECT_EQ(schedule.gamesPerWeek(1), 2);
    EXPECT_EQ(schedule.gamesPerWeek(2), 0);
    EXPECT_EQ(schedule.gamesPerWeek(3), 1);
    EXPECT_EQ(schedule.gamesPerWeek(18), 0);
    // An import leaves this table as a new schedule has it.
    EXPECT_EQ(schedule.WeekSlotTable, PoolSchedule().WeekSlotTable);
    // The short form has no result columns, so points and spread keep a new schedule's zeros.
    EXPECT_EQ(schedule.game(1, 0).winPoints(), 0);
    EXPECT_EQ(schedule.game(1, 0).spread(), 0.0);
}

// The long form stores results and spreads as the results and spread dialogs do: the
// winner's points first, a home favourite's spread above 100, a winner without scores
// with -1; a game still to play stays as a new schedule has it. What a
// spreadsheet adds around the table (a byte-order mark, quotes, spaces) is no part of it.
TEST(ScheduleCsv, LongFormStoresResultsAndSpreadsAsTheDialogsDo) {
    // Row 0 favours the home team ATL by 3.5 and is stored as 103.5. Row 2 favours the home team
    // DEN by 0 and must be stored as 0.0, because 100.0 would mean the visitor by 100. In row 1
    // the home team wins 31-14, so its 31 goes first although the visitor's column comes first in
    // the text. Row 5 shows that leading and trailing zeros do no harm: 0010 is 10 and 12.50 is
    // 12.5.
    const std::string csv = "\xEF\xBB\xBF" + LongHeader +
                            "1,0,CAR,ATL,CAR,24,21,ATL,3.5\r\n"
                            "1,1,MIN,CHI,CHI,14,31,MIN,7\r\n"
                            "1,2,BUF,DEN,TIE,17,17,DEN,0\r\n"
                            "1,3,STL,GB,GB,,,,\r\n"
                            " 1 , 4 ,\"NYG\",DAL, , , , , \r\n"
                            "1,5,SEA,KC,SEA,0010,7,SEA,12.50\n"
                            "1,6,NO,SF,SF,,9,,\n"
                            "1,7,TAB,PHI,TIE,0,,,\n";
    PoolSchedule schedule;
    CsvProblem problem;
    ASSERT_TRUE(scheduleFromCsv(csv, schedule, problem)) << problem.text();
    struct Expected {
        int slot;
        TeamId winner;
        int winPoints, losePoints;
        double spread;
    } expected[] = {{0, teamIdExact("CAR"), 24, 21, 103.5},
                    {1, teamIdExact("CHI"), 31, 14, 7.0},
                    {2, TieTeam, 17, 17, 0.0},
                    {3, teamIdExact("GB"), -1, -1, 0.0},
                    {4, NoTeam, 0, 0, 0.0},
                    {5, teamIdExact("SEA"), 10, 7, 12.5},
                    // The winner's points alone, as the results dialog keeps them.
                    {6, teamIdExact("SF"), 9, -1, 0.0},
                    {7, TieTeam, 0, -1, 0.0}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.slot);
        const GameRecord& game = schedule.game(1, e.slot);
        // The stored byte itself is compared, so a winner that merely reads back as the right
        // value would not pass.
        EXPECT_EQ(game.storedWinnerByte(), e.winner);
        EXPECT_EQ(game.winPoints(), e.winPoints);
        EXPECT_EQ(game.losePoints(), e.losePoints);
        EXPECT_EQ(game.spread(), e.spread);
    }
    EXPECT_EQ(schedule.game(1, 4).visitor(), teamIdExact("NYG"));
    EXPECT_EQ(schedule.gamesPerWeek(1), 8);
}

struct BadLine {
    std::string csv;
    int line;
    std::string what;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of BadLine. Failures
// then show the CSV text instead of the raw bytes of the struct.
void PrintTo(const BadLine& param, std::ostream* os) {
    *os << param.csv;
}

class ScheduleCsvRefuses : public ::testing::TestWithParam<BadLine> {};

// A refused file leaves the schedule it was to replace as it was.
TEST_P(ScheduleCsvRefuses, TheLineWithItsReason) {
    const BadLine& param = GetParam();
    PoolSchedule schedule;
    // A mark in a slot many of the refused texts also fill. CAR is team 4, so a partial import of
    // such a row would replace the 9.
    schedule.game(1, 0).setVisitor(9);
    std::vector<CsvProblem> problems;
    EXPECT_FALSE(scheduleFromCsv(param.csv, schedule, problems));
    // An ASSERT, because the lines below index the first problem. It also holds each case to a
    // single complaint, so a new bad text must break one rule at a time.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, param.line);
    EXPECT_EQ(problems[0].what, param.what);
    EXPECT_EQ(schedule.game(1, 0).visitor(), 9);
}

// Both accepted headers as the messages spell them, with a space after each comma, unlike the
// header line in a file.
const std::string Headers = "week, slot, visitor, home or week, slot, visitor, home, winner, "
                            "visitor_score, home_score, favorite, spread";

INSTANTIATE_TEST_SUITE_P(
    Games, ScheduleCsvRefuses,
    ::testing::Values(
        BadLine{"week,slot,home,visitor\n1,0,CAR,ATL\n", 1,
                "expected the header " + Headers + "; found week,slot,home,visitor"},
        BadLine{"", 1, "no header: expected " + Headers},
        BadLine{"\n\r\n", 1, "no header: expected " + Headers},
        BadLine{Header + "1,0,CAR,ATL\nx,1,MIN,CHI\n", 3, "bad week number x"},
        BadLine{Header + "1,0,CAR,ATL\n1,1x,MIN,CHI\n", 3, "bad slot number 1x"},
        BadLine{Header + "18,0,CAR,ATL\n", 2, "week 18 outside 1..17"},
        BadLine{Header + "0,0,CAR,ATL\n", 2, "week 0 outside 1..17"},
        BadLine{Header + "1,15,CAR,ATL\n", 2, "slot 15 outside 0..14"},
        BadLine{Header + "1,-1,CAR,ATL\n", 2, "slot -1 outside 0..14"},
        BadLine{Header + "1,0,CAR,ATL\n1,0,MIN,CHI\n", 3, "week 1 slot 0 already given on line 2"},
        BadLine{Header + "1,0,CAR,ATLX\n", 2, "unknown team ATLX"},
        BadLine{Header + "1,0,car,ATL\n", 2, "unknown team car"},
        BadLine{Header + "1,0,TIE,ATL\n", 2, "unknown team TIE"},
        BadLine{Header + "1,0,CAR\n", 2, "expected 4 fields, found 3"},
        BadLine{Header + "1,0,CAR,ATL,,,,,\n", 2, "expected 4 fields, found 9"},
        BadLine{Header + "2,0,CAR,ATL\n2,2,MIN,CHI\n", 3, "week 2 has no game in slot 1"},
        BadLine{Header + "2,3,CAR,ATL\n2,0,MIN,CHI\n2,5,NYG,DAL\n", 2,
                "week 2 has no game in slots 1, 2, 4"},
        BadLine{Header + "1,0,CAR,ATL\n1,1,ABCDEFGHIJKLMNOPQRSTUVWXYZ\n", 3,
                "expected 4 fields, found 3"},
        BadLine{Header + "1,0,CAR,ABCDEFGHIJKLMNOPQRSTUVWXYZ\n", 2,
                "unknown team ABCDEFGHIJKLMNOPQRST..."},
        BadLine{Header + std::string("1,0,CAR,MIN\0\n", 13), 2, "a NUL byte in the line"},
        BadLine{Header + std::string("1,0,MIN\0X,CAR\n", 14), 2, "a NUL byte in the line"}));

// A blank score is weighed as 0 against a given one: CAR with a blank against 21 has fewer points,
// and CAR with 0 against a blank is a tie that needs TIE. The range of a spread is checked before
// its half points, so 99.6 is outside the range while 3.7 is not in halves. A minus sign makes a
// spread unreadable, but a score of -3 is read and then found out of range.
INSTANTIATE_TEST_SUITE_P(
    ResultsAndSpreads, ScheduleCsvRefuses,
    ::testing::Values(
        BadLine{LongHeader + "1,0,CAR,ATL,,,,,\n1,1,MIN,CHI\n", 3, "expected 9 fields, found 4"},
        BadLine{LongHeader + "1,0,CAR,ATL,MIN,24,21,,\n", 2,
                "winner MIN is not in the game CAR at ATL"},
        BadLine{LongHeader + "1,0,CAR,ATL,XYZ,24,21,,\n", 2, "unknown team XYZ"},
        BadLine{LongHeader + "1,0,CAR,ATL,,24,21,,\n", 2, "scores without a winner"},
        BadLine{LongHeader + "1,0,CAR,ATL,CAR,,21,,\n", 2, "winner CAR has fewer points"},
        BadLine{LongHeader + "1,0,CAR,ATL,CAR,0,,,\n", 2, "equal scores need the winner TIE"},
        BadLine{LongHeader + "1,0,CAR,ATL,CAR,2x,21,,\n", 2, "bad score 2x"},
        BadLine{LongHeader + "1,0,CAR,ATL,CAR,1000,21,,\n", 2, "score 1000 outside 0..999"},
        BadLine{LongHeader + "1,0,CAR,ATL,CAR,-3,-5,,\n", 2, "score -3 outside 0..999"},
        BadLine{LongHeader + "1,0,CAR,ATL,TIE,21,20,,\n", 2, "a tie needs equal scores"},
        BadLine{LongHeader + "1,0,CAR,ATL,CAR,20,21,,\n", 2, "winner CAR has fewer points"},
        BadLine{LongHeader + "1,0,CAR,ATL,ATL,21,20,,\n", 2, "winner ATL has fewer points"},
        BadLine{LongHeader + "1,0,CAR,ATL,CAR,21,21,,\n", 2, "equal scores need the winner TIE"},
        BadLine{LongHeader + "1,0,CAR,ATL,,,,MIN,3.5\n", 2,
                "favorite MIN is not in the game CAR at ATL"},
        BadLine{LongHeader + "1,0,CAR,ATL,,,,TIE,3.5\n", 2, "unknown team TIE"},
        BadLine{LongHeader + "1,0,CAR,ATL,,,,ATL,\n", 2, "favorite without a spread"},
        BadLine{LongHeader + "1,0,CAR,ATL,,,,,3.5\n", 2, "spread without a favorite"},
        BadLine{LongHeader + "1,0,CAR,ATL,,,,ATL,100\n", 2, "spread 100 outside 0..99.5"},
        BadLine{LongHeader + "1,0,CAR,ATL,,,,ATL,99.6\n", 2, "spread 99.6 outside 0..99.5"},
        BadLine{LongHeader + "1,0,CAR,ATL,,,,ATL,3.25\n", 2,
                "spread 3.25 is not in whole or half points"},
        BadLine{LongHeader + "1,0,CAR,ATL,,,,ATL,3.7\n", 2,
                "spread 3.7 is not in whole or half points"},
        BadLine{LongHeader + "1,0,CAR,ATL,,,,ATL,-3\n", 2, "bad spread -3"},
        BadLine{LongHeader + "1,0,CAR,ATL,,,,ATL,.5\n", 2, "bad spread .5"},
        BadLine{LongHeader + "1,0,CAR,ATL,,,,ATL,3.5.0\n", 2, "bad spread 3.5.0"},
        BadLine{LongHeader + std::string("1,0,CAR,ATL,ATL\0,21,20,,\n", 25), 2,
                "a NUL byte in the line"}));

// One reading names every refused line, so a file is put right in one go; the lines
// after a wrong header are read in the form of its number of fields.
TEST(ScheduleCsv, EveryRefusedLineIsNamed) {
    const std::string csv = "week,slot,visitor,home,winner,score_v,score_h,favorite,spread\n"
                            "1,0,CAR,ATL,,,,,\n"
                            "1,1,MIN,XYZ,,,,,\n"
                            "19,0,BUF,DEN,,,,,\n"
                            "1,2,STL,GB,,7,3,,\n"
                            "1,1,NYG,DAL,,,,,\n"
                            "1,4,SEA,KC,,,,,\n";
    const SeasonCsvRead read = readSeasonCsv(csv);
    std::vector<std::pair<int, std::string>> named;
    for (const CsvProblem& problem : read.problems)
        named.emplace_back(problem.line, problem.what);
    const std::vector<std::pair<int, std::string>> expected = {
        {1,
         "expected the header " + Headers + "; found week,slot,visitor,home,winner,score_v,sc..."},
        {3, "unknown team XYZ"},
        {4, "week 19 outside 1..17"},
        {5, "scores without a winner"},
        {6, "week 1 slot 1 already given on line 3"},
        {7, "week 1 has no game in slot 3"}};
    EXPECT_EQ(named, expected);
    EXPECT_FALSE(read.accepted());
}

} // namespace
} // namespace varno

namespace varno {
namespace {

const std::string NflHeader = std::string(NflSeasonCsvHeader) + "\n";

// Looks a code up in the NFL league's own table; the expected teams in the 1995 tests come from
// the plain teamIdExact instead.
TeamId nfl(std::string_view code) {
    return leagueNfl().teamIdExact(code);
}

// The header with the kickoff columns makes the table the NFL league's: its codes, its 18
// weeks, the 16th slot, and each game's kickoff; the aliases of its codes are taken too.
TEST(ScheduleCsv, TheKickoffColumnsMakeTheTableTheNflLeagues) {
    const std::string csv = NflHeader + "18,15,CAR,TB,TB,14,17,TB,2.5,2026-01-04,16:25\n"
                                        "1,0,LAR,WSH,TIE,20,20,LA,3,2025-09-07,\n"
                                        "1,1,BAL,LV,,,,,,,\n";
    // Slot 15 alone would leave week 18 with gaps and the text would be refused, so slots 0 to 14
    // are filled here.
    std::string full = csv;
    for (int slot = 0; slot < 15; ++slot)
        full += "18," + std::to_string(slot) + ",NYJ,BUF,,,,,,,\n";
    const SeasonCsvRead read = readSeasonCsv(full);
    // The streamed part runs only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(read.accepted()) << read.problems.front().text();
    EXPECT_EQ(read.season.league, &leagueNfl());
    EXPECT_TRUE(read.season.withResults);
    EXPECT_TRUE(read.season.withKickoffs);
    // gamesPerWeek counts from 0 here: index 0 is week 1 and index 17 is week 18.
    EXPECT_EQ(read.season.gamesPerWeek[0], 2);
    EXPECT_EQ(read.season.gamesPerWeek[17], 16);
    // The text starts with week 18, yet week 1 slot 0 comes first: games are returned in order of
    // week and slot, not of their lines.
    const CsvGame& first = read.season.games[0];
    EXPECT_EQ(first.visitor, nfl("LA"));
    EXPECT_EQ(first.home, nfl("WAS"));
    EXPECT_EQ(first.result, (GameResult{TieTeam, 20, 20}));
    // The row writes the visitor as LAR and the favourite as LA; both name the same team, so the
    // spread counts as the visitor's and gets no offset.
    EXPECT_EQ(first.spread, 3.0);
    // A kickoff holds its date and time as plain numbers, 2025-09-07 as 20250907 and 16:25 as
    // 1625. A date without a time gets -1 for the time.
    EXPECT_EQ(first.kickoff, (Kickoff{20250907, -1}));
    EXPECT_EQ(read.season.games[1].kickoff, Kickoff{});
    const CsvGame& last = read.season.games.back();
    EXPECT_EQ(last.slot, 15);
    EXPECT_EQ(last.home, nfl("TB"));
    // The row gives 14 for the visitor and 17 for the home team; the result puts the winner's 17
    // first.
    EXPECT_EQ(last.result, (GameResult{nfl("TB"), 17, 14}));
    EXPECT_EQ(last.spread, HomeSpreadOffset + 2.5);
    EXPECT_EQ(last.kickoff, (Kickoff{20260104, 1625}));

    const SeasonCsvRead games =
        readSeasonCsv(std::string(NflGamesCsvHeader) + "\n2,0,HOU,TEN,2025-09-14,13:00\n");
    ASSERT_TRUE(games.accepted()) << games.problems.front().text();
    EXPECT_EQ(games.season.league, &leagueNfl());
    EXPECT_FALSE(games.season.withResults);
    EXPECT_TRUE(games.season.withKickoffs);
    EXPECT_EQ(games.season.games[0].kickoff, (Kickoff{20250914, 1300}));
    // The 1995 forms stay the 1995 league's, whose WAS has no alias.
    EXPECT_EQ(readSeasonCsv(Header + "1,0,WAS,DAL\n").season.league, &league1995());
    // The alias WSH belongs to the NFL table, so the same code under a 1995 header is an unknown
    // team.
    EXPECT_FALSE(readSeasonCsv(Header + "1,0,WSH,DAL\n").accepted());
}

TEST(ScheduleCsv, AnNflTableIsCheckedByItsLeague) {
    // Week 19 and slot 16 each lie one past the NFL limits of 18 and 15. The date lacks its
    // leading zeros and the hour 25 does not exist. The last row has 9 fields, which would fit the
    // long 1995 form but not the 11 columns of this header.
    const std::string csv = NflHeader + "19,0,CAR,TB,,,,,,,\n"
                                        "1,16,CAR,TB,,,,,,,\n"
                                        "1,0,OAK,TB,,,,,,,\n"
                                        "1,1,CAR,TB,,,,,,2025-9-7,\n"
                                        "1,2,CAR,TB,,,,,,,25:00\n"
                                        "1,3,CAR,TB,,,,,\n";
    std::vector<std::string> named;
    for (const CsvProblem& problem : readSeasonCsv(csv).problems)
        named.push_back(problem.text());
    const std::vector<std::string> expected = {
        "line 2: week 19 outside 1..18",  "line 3: slot 16 outside 0..15",
        "line 4: unknown team OAK",       "line 5: bad kickoff_date 2025-9-7",
        "line 6: bad kickoff_time 25:00", "line 7: expected 11 fields, found 9"};
    EXPECT_EQ(named, expected);
    // A header naming no form is told with the headers of the pool's league.
    const SeasonCsvRead wrong =
        readSeasonCsv("week,slot\n1,0,CAR,TB,2025-09-07,13:00\n", leagueNfl());
    // The row below this header is not reported: two fields match no form, so there is nothing to
    // read it by, unlike a misspelt header with a known number of fields.
    ASSERT_EQ(wrong.problems.size(), 1u);
    EXPECT_EQ(wrong.problems[0].what,
              "expected the header week, slot, visitor, home, kickoff_date, kickoff_time or "
              "week, slot, visitor, home, winner, visitor_score, home_score, favorite, spread, "
              "kickoff_date, kickoff_time; found week,slot");
}

} // namespace
} // namespace varno
