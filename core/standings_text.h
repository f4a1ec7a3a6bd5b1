// SPDX-License-Identifier: MIT
#pragma once
// The texts of the standings: ranked display lines, the weekly winner sentence and the
// consensus records.
#include <string>
#include <vector>

#include "core/format_text.h"

namespace varno {

struct StandingEntry;

// Which figure decides shared ranks: the week score (weekly table) or the season total.
enum class RankBy { WeekScore, SeasonTotal };

// One "%3ld.\t%s\t%2ld\t%3ld" line per entry. An entry whose ranking figure equals the
// one before it repeats that line's rank, so a run of equals shows its first rank.
std::vector<std::string> standingLines(const std::vector<StandingEntry>& entries, RankBy rankBy);

// The sentence naming the week's leader or leaders; `entries` in ranking order.
std::string weeklyWinnerMessage(const std::vector<StandingEntry>& entries, int tiedOnScore,
                                int tiedOnTiebreaker, bool weekComplete);

// "Last week: ... right\r\nSeason: ..." and "season record: ..." for the consensus player.
std::string weeklyConsensusMessage(int weekCorrect, int seasonCorrect, int seasonGames);
std::string seasonConsensusMessage(int seasonCorrect, int seasonGames);
// The weekly record on one line, as lists and sheets print it: its line break becomes ". ".
std::string consensusOnOneLine(std::string message);

} // namespace varno
