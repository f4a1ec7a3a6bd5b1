#pragma once
// AutoRead: the picks file a player made with the companion program, placed into the
// picks dialog's boxes by team rather than by slot, since the two programs may list a
// week's games in different orders.
#include <string>
#include <string_view>

#include "core/schedule.h"
#include "core/user_port.h"
#include "entry/picks_texts.h"

namespace varno::entry {

// Reads the picks file of `poolName` (the chooser's pool name, empty with nobody
// selected) for `week` from `folder`, looking its name up ignoring case. On success
// `texts`, the edit state held before (as loaded or cleared), gets the placed picks and
// the file's tiebreaker, the user is warned when the game order differed, and the result
// is true. Any refusal has been told to the user and leaves `texts` as it was.
bool AutoRead(PicksTexts& texts, std::string_view poolName, int week,
              const PoolSchedule& schedule, const std::string& folder, UserPort& port);

} // namespace varno::entry
