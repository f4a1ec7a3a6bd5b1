// SPDX-License-Identifier: MIT
// Any bytes offered as a schedule file either are refused or load into a schedule, of the
// league the signature names (whichever league that is), whose every game can be read
// and which saves and reloads, without damage, to the same bytes and the same league.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/schedule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    varno::MemoryDevice device(std::vector<std::uint8_t>(data, data + size));
    varno::PoolSchedule schedule;
    varno::MemoryDevice signature(std::vector<std::uint8_t>(data, data + size));
    const varno::League* named = varno::leagueOfScheduleFile(signature);
    if (!varno::readSchedule(schedule, device))
        return 0;
    const varno::League& league = schedule.league();
    if (named != &league)
        std::abort();
    int sum = 0;
    for (int w = 1; w <= varno::WeeksInFile; ++w) {
        for (int g = 0; g < league.slotsPerWeek; ++g)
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
        &reloaded.league() != &league || reloaded.season() != schedule.season() ||
        !varno::writeSchedule(reloaded, resaved) || resaved.bytes() != saved.bytes())
        std::abort();
    volatile int keep = sum; // the reads above must not be optimised away
    (void)keep;
    return 0;
}
