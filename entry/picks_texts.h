// SPDX-License-Identifier: MIT
#pragma once
// What the picks dialog's boxes hold for the shown player: one pick text per game slot
// (a team abbreviation or empty) and the tiebreaker text.
#include <array>
#include <string>

#include "core/schedule.h"

namespace varno::entry {

struct PicksTexts {
    // Room for the most slots a league has; a week uses its league's.
    std::array<std::string, MaxSlotsPerWeek> picks;
    std::string tiebreaker;
    bool operator==(const PicksTexts&) const = default;
};

} // namespace varno::entry
