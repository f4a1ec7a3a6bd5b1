// schedule_from_csv SEASON.csv NFLSCHED.DTW: writes the schedule file for a season's
// games. A bad row is reported with its line and nothing is written.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/schedule_csv.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SEASON.csv NFLSCHED.DTW\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    std::string csv{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    varno::PoolSchedule schedule;
    varno::CsvProblem problem;
    if (!varno::scheduleFromCsv(csv, schedule, problem)) {
        std::fprintf(stderr, "%s:%d: %s\n", argv[1], problem.line, problem.what.c_str());
        return 1;
    }
    if (!varno::SaveScheduleFile(schedule, argv[2])) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
