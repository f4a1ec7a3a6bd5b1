#pragma once
// The season's games as a CSV table (header "week,slot,visitor,home", one game a row),
// turned into a schedule: games in their slots, the number of games per week from the
// rows, everything else as in a new schedule.
#include <string>
#include <string_view>

#include "core/schedule.h"

namespace varno {

struct CsvProblem {
    int line = 0; // 1-based line of the file
    std::string what;
    // "line 7: unknown team XYZ"
    std::string text() const { return "line " + std::to_string(line) + ": " + what; }
};

// True and `schedule` replaced when every row is sound; otherwise false, `schedule`
// untouched and `problem` names the first bad line.
bool scheduleFromCsv(std::string_view csv, PoolSchedule& schedule, CsvProblem& problem);
// The same from a file; a file that cannot be read is a problem of line 0.
bool scheduleFromCsvFile(const std::string& path, PoolSchedule& schedule, CsvProblem& problem);

} // namespace varno
