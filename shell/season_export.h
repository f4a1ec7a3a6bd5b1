// SPDX-License-Identifier: MIT
#pragma once
// File > Export Season...: the schedule's games, results and point spreads written as a
// season's CSV table (core/season_csv.h) to a file the user chooses, which File > Import
// Season... reads back as it was.
#include <string>

#include "core/pool.h"
#include "core/user_port.h"

namespace varno::shell {

inline constexpr const char* ExportFileTitle = "Export Season";

// Save, "Season files (*.csv)" or all files, offering SEASON<year>.CSV (an NFL pool: its
// season's year); the pool's own files are refused.
FileDialog exportSeasonFileDialog(const Pool& pool);
// "<path> could not be saved (<reason>)."; the reason is left out when none is known.
std::string exportFailedText(const std::string& path, const std::string& reason);

// The file dialog and the save. False when cancelled, when the chosen file is the
// schedule or the players file (a beep), or when the save failed (told with its reason).
bool exportSeason(const Pool& pool, UserPort& port);

} // namespace varno::shell
