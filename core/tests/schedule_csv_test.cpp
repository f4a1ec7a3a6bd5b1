#include <gtest/gtest.h>

#include "core/schedule_csv.h"

namespace varno {
namespace {

const char* const Header = "week,slot,visitor,home\n";

TEST(ScheduleCsv, RowsFillTheirSlotsAndCountTheWeek) {
    PoolSchedule schedule;
    CsvProblem problem;
    std::string csv = std::string(Header) + "1,1,MIN,CHI\r\n1,0,CAR,ATL\r\n\n3,0,WAS,TAB\n";
    ASSERT_TRUE(scheduleFromCsv(csv, schedule, problem)) << problem.text();
    EXPECT_EQ(schedule.game(1, 0).visitor(), 4);
    EXPECT_EQ(schedule.game(1, 0).home(), 1);
    EXPECT_EQ(schedule.game(1, 1).visitor(), 17);
    EXPECT_EQ(schedule.game(3, 0).home(), 29);
    EXPECT_EQ(schedule.gamesPerWeek(1), 2);
    EXPECT_EQ(schedule.gamesPerWeek(2), 0);
    EXPECT_EQ(schedule.gamesPerWeek(3), 1);
    EXPECT_EQ(schedule.gamesPerWeek(18), 0);
    EXPECT_EQ(schedule.WeekSlotTable, PoolSchedule().WeekSlotTable);
    EXPECT_EQ(schedule.game(1, 0).winPoints(), 0);
    EXPECT_EQ(schedule.game(1, 0).spread(), 0.0);
}

TEST(ScheduleCsv, BadRowsAreRefusedWithTheirLine) {
    struct Case {
        std::string csv;
        int line;
        std::string what;
    } cases[] = {
        {"week,slot,home,visitor\n1,0,CAR,ATL\n", 1, "expected the header week,slot,visitor,home"},
        {"", 1, "no header week,slot,visitor,home"},
        {std::string(Header) + "1,0,CAR,ATL\nx,1,MIN,CHI\n", 3, "bad week number x"},
        {std::string(Header) + "1,0,CAR,ATL\n1,1x,MIN,CHI\n", 3, "bad slot number 1x"},
        {std::string(Header) + "18,0,CAR,ATL\n", 2, "week 18 outside 1..17"},
        {std::string(Header) + "0,0,CAR,ATL\n", 2, "week 0 outside 1..17"},
        {std::string(Header) + "1,15,CAR,ATL\n", 2, "slot 15 outside 0..14"},
        {std::string(Header) + "1,-1,CAR,ATL\n", 2, "slot -1 outside 0..14"},
        {std::string(Header) + "1,0,CAR,ATL\n1,0,MIN,CHI\n", 3,
         "week 1 slot 0 already given on line 2"},
        {std::string(Header) + "1,0,CAR,ATLX\n", 2, "unknown team ATLX"},
        {std::string(Header) + "1,0,car,ATL\n", 2, "unknown team car"},
        {std::string(Header) + "1,0,TIE,ATL\n", 2, "unknown team TIE"},
        {std::string(Header) + "1,0,CAR\n", 2, "expected 4 fields, found 3"},
        {std::string(Header) + "2,0,CAR,ATL\n2,2,MIN,CHI\n", 3,
         "week 2 has 2 games, so slot 2 leaves a gap"},
    };
    for (const Case& c : cases) {
        PoolSchedule schedule;
        schedule.game(1, 0).setVisitor(9);
        CsvProblem problem;
        EXPECT_FALSE(scheduleFromCsv(c.csv, schedule, problem)) << c.csv;
        EXPECT_EQ(problem.line, c.line) << c.csv;
        EXPECT_EQ(problem.what, c.what) << c.csv;
        EXPECT_EQ(schedule.game(1, 0).visitor(), 9) << "untouched on a refusal";
    }
}

} // namespace
} // namespace varno
