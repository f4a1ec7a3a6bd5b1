// SPDX-License-Identifier: MIT
#pragma once
// What a standings window shows and says, without the window: the standings computed
// once when it opens, the text lines built from them, and its Print, Info and Help
// commands. Nothing here follows later changes to the results or the picks.
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "core/colors.h"
#include "core/last_game.h"
#include "core/standings.h"
#include "core/user_port.h"
#include "dialogs/feature_request.h"
#include "standings/standings_menus.h"

namespace varno {
struct Pool;
}

namespace varno::standings {

inline constexpr const char* ColumnHeader = "    Player\tWeek\tSeason";
inline constexpr const char* ConsensusCaption = "VARNO CONSENSUS";
inline constexpr const char* ConsensusLinePrefix = "CONSENSUS ";
// Where the week's last game is not a Monday game, the box calls it the last game.
inline constexpr LastGameText TiebreakerUnavailableFormat{
    "Tiebreaker unavailable. Monday Night\nscore not found for Week %d.",
    "Tiebreaker unavailable. The last game's\nscore not found for Week %d."};
inline constexpr const char* TiebreakerFormat = "Tiebreaker: %ld\r\n\r\n%s %2ld\r\n%s %2d";

// The list's tab stops, in dialog units (quarter average characters of its font).
inline constexpr std::array<int, 6> ListTabStops{10, 20, 54, 90, 499, 500};
// The ink of the column header painted in the strip above the list, at the list's stops.
inline constexpr Rgb HeaderColour{0, 0, 128};

class StandingsView {
public:
    // The standings a main-window command asks for, titled as the command gives: the
    // weekly or season standings of the chosen week, the final standings through the
    // league's last offered week (17 in 1995, 18 in the NFL) whatever week is current.
    // Rewrites the players' cached counts of correct picks; beeps through `port` when the
    // list has no consensus player.
    static StandingsView open(Pool& pool, const FeatureRequest& request, UserPort& port);

    StandingsKind kind() const {
        return std::holds_alternative<WeeklyStandings>(standings_) ? StandingsKind::Weekly
                                                                   : StandingsKind::Season;
    }
    const std::string& title() const { return title_; }
    int week() const;
    // Top to bottom: title, blank, column header, blank, the ranked players, then the
    // winner and the consensus record.
    const std::vector<std::string>& lines() const { return lines_; }
    // The lines as the list and the printout show them, one row each (see rowText).
    const std::vector<std::string>& rows() const { return rows_; }
    int helpTopic() const { return helpTopicFor(kind()); }

    // The Info boxes; the winner and the tiebreaker only in a weekly view.
    Message consensusBox() const;
    Message winnerBox() const;
    Message tiebreakerBox() const;
    // No total of the last game (the Monday-night game in 1995): the tiebreaker box beeps
    // first.
    bool tiebreakerUnavailable() const;

    // Print, the Info commands and Help of the window's menu; false for any other id
    // (Exit closes the window, which is the window's business).
    bool run(int command, UserPort& port) const;

private:
    StandingsView(std::string title, std::variant<WeeklyStandings, SeasonStandings> standings);
    static StandingsView weekly(Pool& pool, int week, std::string title, UserPort& port);
    static StandingsView season(Pool& pool, int week, std::string title, UserPort& port);

    std::string title_;
    std::variant<WeeklyStandings, SeasonStandings> standings_;
    // The last game's result as it stood at the opening, for the tiebreaker box.
    std::string tiebreakerText_;
    bool mondayGame_ = true; // the week's last game is played on a Monday
    std::vector<std::string> lines_;
    std::vector<std::string> rows_;
};

// A row holds one line of text: a line break inside a line (the winner's sentence of a
// tie for the week) shows as one blank, where screen and printer would drop it.
std::string rowText(const std::string& line);

} // namespace varno::standings
