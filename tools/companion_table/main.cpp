// companion_table SEASON.csv TABLE: writes the picks program's built-in table of the
// season's games, in the CSV's slot order. A bad row is reported with its line and
// nothing is written.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/atomic_file.h"
#include "core/schedule_csv.h"
#include "picks/companion_schedule.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SEASON.csv TABLE\n", argv[0]);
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
    const varno::picks::CompanionTable table = varno::picks::companionTable(schedule);
    const bool written = varno::saveFileAtomically(argv[2], [&](varno::ByteDevice& out) {
        return out.write(table.data(), table.size()) == table.size();
    });
    if (!written) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
