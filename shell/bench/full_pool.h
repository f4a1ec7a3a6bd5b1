// SPDX-License-Identifier: MIT
#pragma once
// The pool the start-up benchmarks open: 150 players with a season of picks and every
// result entered, in a temporary folder made on first use and removed by the caller.
#include <filesystem>

namespace varno::bench {

// The folder holding PLAYERS.DTW and NFLSCHED.DTW; the same folder on every call.
const std::filesystem::path& fullPool();
// Removes the folder and everything the runs left in it.
void removeFullPool();

} // namespace varno::bench
