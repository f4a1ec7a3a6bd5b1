// SPDX-License-Identifier: MIT
#include "nfl/common_opponents.h"

#include <algorithm>

#include "core/format_text.h"

namespace varno::nfl {

namespace {

// Compares two teams through the opponents they share. find() walks the schedule once to collect
// each team's opponents, intersects the two lists, and walks it again for each common opponent to
// write the listing. openingLine() and printLines() work on that finished result and do not look
// at the schedule again. This row of hyphens closes each opponent's block, and openingLine()
// recognises it by its text.
const std::string Separator(49, '-');

// Kept sorted in byte order, each abbreviation once; the empty text of an empty slot
// is never an opponent.
void addOpponent(std::vector<std::string>& list, const League& league, TeamId team) {
    const std::string text(league.teamText(team));
    if (text.empty())
        return;
    // One search serves both as the test for a duplicate and as the place to insert. The order it
    // keeps is what the binary search in find() relies on.
    const auto at = std::lower_bound(list.begin(), list.end(), text);
    if (at == list.end() || *at != text)
        list.insert(at, text);
}

bool between(const GameRecord& game, TeamId a, TeamId b) {
    return (game.visitor() == a && game.home() == b) || (game.visitor() == b && game.home() == a);
}

std::string gameLine(const GameRecord& game, int week) {
    const League& league = game.league();
    const std::string visitor(league.teamText(game.visitor())), home(league.teamText(game.home()));
    const TeamId winner = game.winnerValue();
    // Checked before the scores, so a game without a winner reads "No result" even if points were
    // entered.
    if (winner == NoTeam)
        return formatText("%2d\t%-s\t%-s\tNo result", week, visitor.c_str(), home.c_str());
    const std::string winnerText(league.teamText(winner));
    // A winner entered without scores has none to show.
    if (game.winPoints() < 0 || game.losePoints() < 0)
        return formatText("%2d\t%-s\t%-s\t%-3s", week, visitor.c_str(), home.c_str(),
                          winnerText.c_str());
    return formatText("%2d\t%-s\t%-s\t%-3s %2d-%d", week, visitor.c_str(), home.c_str(),
                      winnerText.c_str(), int(game.winPoints()), int(game.losePoints()));
}

} // namespace

CommonOpponents CommonOpponents::find(const PoolSchedule& schedule, TeamId first, TeamId second) {
    const League& league = schedule.league();
    const int slots = league.slotsPerWeek;
    CommonOpponents found;
    found.league = &league;
    found.first = first;
    found.second = second;
    auto& list1 = found.firstOpponents;
    auto& list2 = found.secondOpponents;
    for (int week = 1; week <= WeeksInFile; ++week) {
        for (int slot = 0; slot < slots; ++slot) {
            const GameRecord& game = schedule.game(week, slot);
            const TeamId v = game.visitor(), h = game.home();
            if (v == first && h == second) {
                // Only with the return game as well does the second team become an
                // opponent of both, its block listing the two meetings.
                addOpponent(list1, league, first);
                addOpponent(list2, league, second);
            } else if (v == first) {
                addOpponent(list1, league, h);
            } else if (h == first) {
                // Also takes the return game, second at first. With DAL first and NYG second, DAL
                // at NYG puts DAL in list1 and NYG in list2; NYG at DAL then adds NYG to list1,
                // and NYG becomes common. Either game alone leaves nothing in common.
                addOpponent(list1, league, v);
            } else if (v == second) {
                addOpponent(list2, league, h);
            } else if (h == second) {
                addOpponent(list2, league, v);
            }
        }
    }
    // Walking list1 in order leaves the common list sorted too, which sets the order of the
    // blocks.
    for (const std::string& opponent : list1)
        if (std::binary_search(list2.begin(), list2.end(), opponent))
            found.common.push_back(opponent);

    if (found.common.empty())
        found.listing.push_back("None");
    for (const std::string& opponent : found.common) {
        const TeamId o = league.teamIdExact(opponent);
        for (int week = 1; week <= WeeksInFile; ++week) {
            for (int slot = 0; slot < slots; ++slot) {
                const GameRecord& game = schedule.game(week, slot);
                // One test for both teams keeps their games mixed in order of week and slot. When
                // o is the second team itself, only the first half can match, and it lists the two
                // meetings.
                if (between(game, first, o) || between(game, second, o))
                    found.listing.push_back(gameLine(game, week));
            }
        }
        found.listing.push_back(Separator);
    }
    return found;
}

std::size_t CommonOpponents::openingLine() const {
    std::size_t line = listing.empty() ? 0 : listing.size() - 1;
    while (line > 0 && listing[line] == Separator)
        --line;
    return line;
}

std::vector<std::string> CommonOpponents::printLines() const {
    std::vector<std::string> lines{formatText("RECORDS OF %s AND %s AGAINST COMMON OPPONENTS",
                                              std::string(league->teamText(first)).c_str(),
                                              std::string(league->teamText(second)).c_str()),
                                   " ", "Wk Vis at  Home    Winner/Score"};
    lines.insert(lines.end(), listing.begin(), listing.end());
    return lines;
}

WindowSize commonOpponentsWindowSize(int listingLines, int averageCharWidth, int scrollBarWidth,
                                     int captionHeight, int lineHeight) {
    // 5 listing lines give 6 rows and a height of 7 lines plus the captions; from 22 lines on it
    // stays at 23 rows and 24 lines.
    const int rows = std::min(listingLines + 1, CommonOpponentsMaxRows);
    return {50 * averageCharWidth + scrollBarWidth, 2 * captionHeight + (rows + 1) * lineHeight};
}

} // namespace varno::nfl
