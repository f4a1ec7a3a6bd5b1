// SPDX-License-Identifier: MIT
#pragma once
// The commands that need no window of their own, or ask something before their window
// opens. Each returns whether it ran, so that what follows the command happens.
#include "shell/commands.h"

namespace varno::shell::actions {

// Monday possibilities: refused once the week's last game has its winner.
bool mondayResultMissing(CommandRun& run);
// Pick sheet: refused while the schedule holds fewer game records than the week's games
// reach.
bool scheduleHoldsWeek(CommandRun& run);
// The two-team prompt, then the common-opponents window for the chosen teams.
bool commonOpponents(CommandRun& run);
// Clears every active player's picks of the season, after asking.
bool resetPicks(CommandRun& run);
bool switchPointSpread(CommandRun& run);
bool helpContents(CommandRun& run);
bool helpSearch(CommandRun& run);
bool helpHowDoI(CommandRun& run);
bool helpGlossary(CommandRun& run);
bool helpErrors(CommandRun& run);
bool newPlayersFile(CommandRun& run);
// A chosen file that cannot be loaded leaves no players to go on with: the program ends.
bool openPlayersFile(CommandRun& run);
bool savePlayersFile(CommandRun& run);
bool savePlayersFileAs(CommandRun& run);
// The season's games, results and spreads to a CSV file the user chooses.
bool exportSeason(CommandRun& run);
bool exitProgram(CommandRun& run);

} // namespace varno::shell::actions
