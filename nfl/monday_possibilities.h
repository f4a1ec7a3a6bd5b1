// SPDX-License-Identifier: MIT
#pragma once
// Who can still win the week before the Monday-night game has a result: for each team
// the Monday game can credit, the players who would then lead the week and the Monday
// totals that make each of them win or share it.
#include <optional>
#include <string>
#include <vector>

#include "core/player_record.h"
#include "core/pool_winners.h"
#include "core/schedule.h"
#include "core/teams.h"

namespace varno::nfl {

inline constexpr const char* MondayPrintTitle = "Monday Possibilities";
inline constexpr int MondayHelpTopic = 110;
// Said instead of any projection for a week the schedule holds no games in.
inline constexpr const char* NoGamesText = "There are no games in Week %d.";

// One outcome of the Monday game and what it makes of the week.
struct MondayOutcome {
    // The team whose pickers the Monday game credits, or TieTeam: every player.
    TeamId credited = NoTeam;
    std::string heading;   // "IF DAL WINS AND TIEBREAKER IS:"
    std::string condition; // what it takes when the spread counts ("DAL must win by ..."), or empty
    std::vector<std::string> lines; // the tiebreaker ranges
};

struct MondayPossibilities {
    int week = 0;
    // The week's last game is played on a Monday (every 1995 week); where it is not, the
    // texts call it the last game.
    bool mondayGame = true;
    // String 38 when more than one game besides the Monday game lacks a result: nothing
    // is projected.
    std::optional<std::string> refusal;
    // The one other game without a result, named with what the projection assumes of it.
    std::string openGame;
    MondayOutcome visitor; // left column
    MondayOutcome home;    // right column
    // A result that credits every player: a tied game, or a push where the method
    // credits both teams.
    std::optional<MondayOutcome> everybody;

    // A week the league offers. Reads the schedule, the spreads and the picks of this moment;
    // changes nothing (no cached count is rewritten).
    static MondayPossibilities project(const PoolSchedule& schedule, const PlayerList& players,
                                       int week, const ScoringRules& rules);

    // The printed listing: title, heading row and the two columns side by side, then
    // the note and the every-player section where there are any.
    std::vector<std::string> printLines() const;
};

// What a column shows: the condition, when there is one, then the ranges.
std::vector<std::string> columnLines(const MondayOutcome& outcome);

} // namespace varno::nfl
