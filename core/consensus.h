// SPDX-License-Identifier: MIT
#pragma once
// The consensus player's picks: the majority pick of the real players for each game and
// their average tiebreaker guess.
#include "core/player_record.h"
#include "core/schedule.h"

namespace varno {

// Rewrites the picks of slots 0..n-1 and the tiebreaker of week w of the player "CONS";
// the other slots and the cached `correct` stay as they are. A split vote (no votes
// included) gives TieTeam; nobody guessing gives a tiebreaker of -1. Returns false, and
// changes nothing, when the list has no consensus player.
bool ComputeConsensus(PlayerList& players, const PoolSchedule& schedule, int week);

} // namespace varno
