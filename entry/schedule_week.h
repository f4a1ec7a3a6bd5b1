// SPDX-License-Identifier: MIT
#pragma once
// One week of the schedule as the schedule dialog edits it: the 30 team boxes and the
// checked number of games, with loading, storing and the checks on them.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/schedule.h"
#include "core/user_port.h"
#include "dialogs/dialog_ids.h"

namespace varno::entry {

namespace sched_ids {
inline constexpr int FirstBox = 242;       // visitor of game 1; home of game 1 is 243, ...
inline constexpr int LastBox = 271;        // home of game 15
inline constexpr int FirstTeamButton = 71; // 70 + TeamId
inline constexpr int LastTeamButton = 100;
inline constexpr int ResetTeams = 230;
inline constexpr int FirstGamesRadio = 301; // 301 = 10 games ... 306 = 15 games
inline constexpr int LastGamesRadio = 306;
inline constexpr int WeekNumber = 11;
inline constexpr int SaveWeek = 6;
using dialog_ids::Cancel;
using dialog_ids::Help;
using dialog_ids::Ok;
inline constexpr int FirstNumberLabel = 1911; // labels of games 11..15
inline constexpr int FirstAtLabel = 231;      // "at" labels of games 11..15
} // namespace sched_ids

inline constexpr const char* ScheduleCaption = "VARNO NFL SCHEDULE MAINTENANCE";
inline constexpr const char* InvalidTeamNameText = "Invalid team name.";
inline constexpr const char* InvalidGameCountText =
    "Invalid number of games specified.\nUnable to record schedule.";
inline constexpr int ScheduleHelpTopic = 90;
inline constexpr int MinGames = 10;
inline constexpr int MaxGames = 15;
inline constexpr std::size_t TeamBoxLength = 3;
// Written by a team button without a caption; stores as no team.
inline constexpr std::string_view NoTeamPlaceholder = "---";

inline int visitorBoxId(int game) {
    return sched_ids::FirstBox + 2 * (game - 1);
}
inline int homeBoxId(int game) {
    return visitorBoxId(game) + 1;
}
// Game 1..15 a box belongs to.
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

// Columns 1..10 always show; 11..15 only up to the checked number of games.
bool scheduleColumnShown(int game, int checkedGames);

// The box after `boxId` in the order visitor 1, home 1, visitor 2, ...; after the home
// box of the last checked game it wraps to visitor 1. With no number checked only the
// ten columns that are always shown take part.
int nextTeamBox(int boxId, int checkedGames);

// Passes the OK check: exactly one of the 30 abbreviations, "---", or empty.
bool isAcceptedTeamName(std::string_view text);

struct ScheduleWeek {
    // Texts of the boxes 242..271, index = id - 242.
    std::array<std::string, 2 * SlotsPerWeek> texts;
    // 10..15, or 0 when no radio is checked (a stored count outside 10..15).
    int checkedGames = 0;

    std::string& text(int boxId) { return texts[std::size_t(boxId - sched_ids::FirstBox)]; }
    const std::string& text(int boxId) const {
        return texts[std::size_t(boxId - sched_ids::FirstBox)];
    }
};

ScheduleWeek loadScheduleWeek(const PoolSchedule& schedule, int week);

// The first box, in id order and hidden ones included, that fails the team-name check.
std::optional<int> firstInvalidTeamBox(const ScheduleWeek& week);

// Stores the number of games and all 15 slots' teams (prefix rule of TeamIdFromText) and
// marks the schedule dirty. With no number of games checked it says so and stores
// nothing; the result tells which happened.
bool storeScheduleWeek(PoolSchedule& schedule, int week, const ScheduleWeek& entries,
                       UserPort& port);

} // namespace varno::entry
