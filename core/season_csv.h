// SPDX-License-Identifier: MIT
#pragma once
// A season's games, results and point spreads written as the long form of the CSV table
// (core/schedule_csv.h) of the schedule's league, which reads them back as they were: the
// league's weeks (1995: 1..17), each with the slots of its games, the Monday-night game
// last; an NFL schedule's table has each game's kickoff too.
#include <string>
#include <vector>

#include "core/schedule_csv.h"
#include "core/user_port.h"

namespace varno {

// A stored game's result as the results dialog shows it, for the given teams: a winner
// that is neither of them nor a tie is no result (the dialog clears such a winner when
// it shows the week), a game without a result has no scores, and a score below 0 is none.
GameResult filedResult(const GameRecord& game, TeamId visitor, TeamId home);
inline GameResult filedResult(const GameRecord& game) {
    return filedResult(game, game.visitor(), game.home());
}
// A stored spread as the table gives it: one of 0 or below names no favourite and is none.
double filedSpread(const GameRecord& game);

// The header and one line per game: "3,0,ARI,DAL,DAL,20,34,DAL,13.0" (an NFL game adds
// ",2025-09-21,16:25").
std::string seasonCsvText(const PoolSchedule& schedule);
bool writeSeasonCsv(const PoolSchedule& schedule, ByteDevice& device);
// Saved as every file is (saveFileAtomically); `whyNot` tells why a save failed.
bool saveSeasonCsv(const PoolSchedule& schedule, const std::string& path, std::string& whyNot);

// The file dialogs' choice of season files: "Season files (*.csv)", then all files.
std::vector<FileFilter> seasonFileFilters();

} // namespace varno
