// SPDX-License-Identifier: MIT
// Any bytes offered as a schedule file either are refused or load into a schedule whose
// every game can be read and which saves and reloads, without damage, to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/schedule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    varno::MemoryDevice device(std::vector<std::uint8_t>(data, data + size));
    varno::PoolSchedule schedule;
    if (!varno::readSchedule(schedule, device))
        return 0;
    int sum = 0;
    for (int w = 1; w <= varno::WeeksInFile; ++w) {
        for (int g = 0; g < varno::SlotsPerWeek; ++g)
            sum += schedule.game(w, g).winner() + schedule.game(w, g).visitor();
        sum += schedule.MondayTotal(w) + schedule.WeekComplete(w);
    }
    varno::MemoryDevice saved;
    if (!varno::writeSchedule(schedule, saved))
        std::abort();
    varno::MemoryDevice reopened(saved.bytes());
    varno::PoolSchedule reloaded;
    varno::MemoryDevice resaved;
    varno::ScheduleDamage damage;
    if (!varno::readSchedule(reloaded, reopened, &damage) || damage.found ||
        !varno::writeSchedule(reloaded, resaved) || resaved.bytes() != saved.bytes())
        std::abort();
    volatile int keep = sum; // the reads above must not be optimised away
    (void)keep;
    return 0;
}
