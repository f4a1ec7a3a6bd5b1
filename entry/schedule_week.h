// SPDX-License-Identifier: MIT
#pragma once
// One week of the schedule as the schedule dialog edits it: a visitor and a home box for
// each of the league's slots and the checked number of games, with loading, storing and
// the checks on them.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/schedule.h"
#include "core/user_port.h"
#include "dialogs/dialog_ids.h"

namespace varno::entry {

namespace sched_ids {
// The ids of a control of game k follow one rule for every game; the 16th game of a
// 16-game league takes the next ids of each rule: boxes 272/273, number label 1916,
// "at" label 236, radio 307.
inline constexpr int FirstBox = 242;       // visitor of game 1; home of game 1 is 243, ...
inline constexpr int LastBox = 273;        // home of game 16 (271: home of game 15)
inline constexpr int FirstTeamButton = 71; // 70 + TeamId; TIE (31) has no button
inline constexpr int LastTeamButton = 70 + MaxTeamId;
inline constexpr int ResetTeams = 230;
inline constexpr int FirstGamesRadio = 301; // 291 + games: 301 = 10 games ... 307 = 16 games
inline constexpr int LastGamesRadio = 307;
inline constexpr int WeekNumber = 11;
inline constexpr int SaveWeek = 6;
using dialog_ids::Cancel;
using dialog_ids::Help;
using dialog_ids::Ok;
inline constexpr int FirstNumberLabel = 1911; // labels of games 11..16
inline constexpr int FirstAtLabel = 231;      // "at" labels of games 11..16
} // namespace sched_ids

inline constexpr const char* ScheduleCaption = "VARNO NFL SCHEDULE MAINTENANCE";
inline constexpr const char* InvalidTeamNameText = "Invalid team name.";
inline constexpr const char* InvalidGameCountText =
    "Invalid number of games specified.\nUnable to record schedule.";
inline constexpr int ScheduleHelpTopic = 90;
inline constexpr std::size_t TeamBoxLength = 3;
// Written by a team button without a caption; stores as no team.
inline constexpr std::string_view NoTeamPlaceholder = "---";

inline int visitorBoxId(int game) {
    return sched_ids::FirstBox + 2 * (game - 1);
}
inline int homeBoxId(int game) {
    return visitorBoxId(game) + 1;
}
// Game 1..16 a box belongs to.
inline int gameOfBox(int boxId) {
    return (boxId - sched_ids::FirstBox) / 2 + 1;
}
inline bool isTeamBox(int id) {
    return id >= sched_ids::FirstBox && id <= sched_ids::LastBox;
}
inline int gamesOfRadio(int radioId) {
    return radioId - 291;
}
inline int radioOfGames(int games) {
    return games + 291;
}
inline int teamButtonId(TeamId team) {
    return sched_ids::FirstTeamButton - 1 + team;
}

// The numbers of games a week of the league may have: 10..15 in 1995, 12..16 in the NFL.
inline bool isGamesOffered(int games, const League& league) {
    return games >= league.fewestGamesPerWeek && games <= league.slotsPerWeek;
}

// The league's fewest games always show; a column beyond them only up to the checked
// number of games.
bool scheduleColumnShown(int game, int checkedGames, const League& league);

// The box after `boxId` in the order visitor 1, home 1, visitor 2, ...; after the home
// box of the last checked game it wraps to visitor 1. With no number checked only the
// columns that are always shown take part.
int nextTeamBox(int boxId, int checkedGames, const League& league);

// Passes the OK check: exactly one of the league's abbreviations, "---", or empty.
bool isAcceptedTeamName(std::string_view text, const League& league);

struct ScheduleWeek {
    // Texts of the boxes 242..273, index = id - 242; those past the league's slots stay
    // empty.
    std::array<std::string, 2 * MaxSlotsPerWeek> texts;
    // One of the league's offered numbers, or 0 when no radio is checked (a stored
    // count outside them).
    int checkedGames = 0;

    std::string& text(int boxId) { return texts[std::size_t(boxId - sched_ids::FirstBox)]; }
    const std::string& text(int boxId) const {
        return texts[std::size_t(boxId - sched_ids::FirstBox)];
    }
};

ScheduleWeek loadScheduleWeek(const PoolSchedule& schedule, int week);

// The first box of the league's slots, in id order and hidden ones included, that fails
// the team-name check.
std::optional<int> firstInvalidTeamBox(const ScheduleWeek& week, const League& league);

// Stores the number of games and every slot's teams (the league's prefix rule,
// TeamIdFromText) and marks the schedule dirty. With no number of games checked it says so and
// stores nothing; the result tells which happened.
bool storeScheduleWeek(PoolSchedule& schedule, int week, const ScheduleWeek& entries,
                       UserPort& port);

} // namespace varno::entry
