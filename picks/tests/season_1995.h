// SPDX-License-Identifier: MIT
#pragma once
// The 1995 season as the picks program carries it: the companion's table made the way the
// build makes it.
#include <string_view>

#include "core/tests/season_1995.h"
#include "picks/companion_schedule.h"

namespace varno::testing {

inline picks::CompanionTable companionTable1995() {
    return picks::companionTable(season1995("companion.csv"));
}

inline picks::CompanionSchedule companion1995() {
    const picks::CompanionTable table = companionTable1995();
    return *picks::CompanionSchedule::fromBytes(
        std::string_view(reinterpret_cast<const char*>(table.data()), table.size()));
}

} // namespace varno::testing
