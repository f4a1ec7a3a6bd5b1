// SPDX-License-Identifier: MIT
// Any bytes offered as a season's CSV table are refused, each refused line named by a
// line of the input and the schedule left as it was; or they are accepted, and the table
// written from the schedule they made reads back into the same schedule, changes nothing
// in it and is written again as the same text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/schedule_csv.h"
#include "core/season_csv.h"
#include "core/season_import.h"

namespace {

std::vector<std::uint8_t> bytesOf(const varno::PoolSchedule& schedule) {
    varno::MemoryDevice device;
    if (!varno::writeSchedule(schedule, device))
        std::abort();
    return device.bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view csv(reinterpret_cast<const char*>(data), size);
    const int lines = int(std::count(csv.begin(), csv.end(), '\n')) + 1;
    const varno::SeasonCsvRead read = varno::readSeasonCsv(csv);

    varno::PoolSchedule schedule;
    schedule.game(1, 0).setVisitor(7);
    const std::vector<std::uint8_t> untouched = bytesOf(schedule);
    std::vector<varno::CsvProblem> problems;
    const bool accepted = varno::scheduleFromCsv(csv, schedule, problems);
    if (accepted != read.accepted() || problems.size() != read.problems.size())
        std::abort();
    if (!accepted) {
        for (const varno::CsvProblem& problem : problems) {
            if (problem.line < 1 || problem.line > lines || problem.what.empty())
                std::abort();
        }
        if (bytesOf(schedule) != untouched)
            std::abort();
        return 0;
    }

    const std::string text = varno::seasonCsvText(schedule);
    varno::PoolSchedule reread;
    const varno::SeasonCsvRead again = varno::readSeasonCsv(text);
    if (!again.accepted() || !varno::scheduleFromCsv(text, reread, problems) ||
        bytesOf(reread) != bytesOf(schedule) || varno::seasonCsvText(reread) != text)
        std::abort();
    if (varno::seasonChanges(schedule, again.season, nullptr).any() ||
        varno::applySeason(schedule, again.season))
        std::abort();
    return 0;
}
