// SPDX-License-Identifier: MIT
#pragma once
// The seasons compiled into the program as resources (":/seasons/<year>", see
// shell/main/CMakeLists.txt), read for the new-pool question.
#include "shell/new_pool.h"

namespace varno::shell {

// Every season of ShippedSeasonTable the program carries; one it lacks is left out.
ShippedSeasons shippedSeasonsFromResources();

} // namespace varno::shell
