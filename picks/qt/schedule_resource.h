// SPDX-License-Identifier: MIT
#pragma once
// The season's table compiled into the program as the resource "RCDATA_1".
#include <optional>

#include "picks/companion_schedule.h"

namespace varno::picks {

// Nothing when the program carries no such resource or it is too short.
std::optional<CompanionSchedule> loadCompanionSchedule();

} // namespace varno::picks
