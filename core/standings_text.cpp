// SPDX-License-Identifier: MIT
#include "core/standings_text.h"

#include <algorithm>

#include "core/scoring.h"
#include "core/standings.h"

namespace varno {

namespace {

// Beyond this many names the sentence gives only the count.
constexpr int MaxNamedTies = 25;

} // namespace

std::vector<std::string> standingLines(const std::vector<StandingEntry>& entries, RankBy rankBy) {
    auto figure = [rankBy](const StandingEntry& entry) {
        return rankBy == RankBy::WeekScore ? entry.weekScore : entry.seasonTotal;
    };
    std::vector<std::string> lines;
    lines.reserve(entries.size());
    long rank = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const StandingEntry& entry = entries[i];
        // Only neighbours are compared, so the entries must arrive sorted by the ranking figure.
        // Figures 9, 9, 7 give ranks 1, 1, 3: after a tie the rank is the position in the list,
        // not the next number.
        if (i == 0 || figure(entry) != figure(entries[i - 1]))
            rank = long(i + 1);
        lines.push_back(formatText("%3ld.\t%s\t%2ld\t%3ld", rank, entry.poolName.c_str(),
                                   long(entry.weekScore), long(entry.seasonTotal)));
    }
    return lines;
}

// Each return rules out its case for the checks below it, so their order matters. The tied leaders
// must stand at the front, best tiebreaker first, because the names are taken from there.
std::string weeklyWinnerMessage(const std::vector<StandingEntry>& entries, int tiedOnScore,
                                int tiedOnTiebreaker, bool weekComplete) {
    // Also catches an empty list, so front() below has an entry to refer to.
    if (entries.size() < 2)
        return "Only one Player!";
    const std::string& leader = entries.front().poolName;
    if (tiedOnScore <= 1)
        return leader + (weekComplete ? " wins the week!" : " leads so far");
    // WeeklyStandings::compute passes the full number of leaders until the week is complete, so a
    // tie in an unfinished week does not get this sentence.
    if (tiedOnTiebreaker <= 1)
        return formatText("There is a %ld-way tie for first place.  %s wins on the tiebreaker!",
                          long(tiedOnScore), leader.c_str());
    if (tiedOnTiebreaker > MaxNamedTies)
        return formatText("%d Players tie on the tiebreaker!", tiedOnTiebreaker);

    std::string message = formatText("There is a %d-way tie for the week.\r\n", tiedOnScore);
    // Keeps the loop inside the list if the count is larger than it.
    const int named = std::min<int>(tiedOnTiebreaker, int(entries.size()));
    for (int i = 0; i < named; ++i) {
        // Three names read "A, B and C", two read "A and B".
        if (i > 0)
            message += i == named - 1 ? " and " : ", ";
        message += entries[i].poolName;
    }
    message += weekComplete ? " tie on the tiebreaker!" : " are tied so far.";
    return message;
}

std::string weeklyConsensusMessage(int weekCorrect, int seasonCorrect, int seasonGames) {
    return formatText("Last week: %d right\r\nSeason: %d out of %d (%d%%)", weekCorrect,
                      seasonCorrect, seasonGames, roundedPercent(seasonCorrect, seasonGames));
}

std::string seasonConsensusMessage(int seasonCorrect, int seasonGames) {
    return formatText("season record: %d out of %d (%d%%)", seasonCorrect, seasonGames,
                      roundedPercent(seasonCorrect, seasonGames));
}

std::string consensusOnOneLine(std::string message) {
    // Only the first line break is replaced; a message without one comes back unchanged.
    if (const auto at = message.find("\r\n"); at != std::string::npos)
        message.replace(at, 2, ". ");
    return message;
}

} // namespace varno
