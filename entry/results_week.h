// SPDX-License-Identifier: MIT
#pragma once
// One week of results as the results dialog edits it: preparing the week from the
// schedule (with its correction of stale winners), storing it, the checks before OK and
// the lines of the printed results.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/schedule.h"
#include "dialogs/dialog_ids.h"

namespace varno::entry {

namespace score_ids {
// The ids of a control of game k follow one rule for every game, and the 16th game of a
// 16-game league takes the next ids of each rule (winner box 1516, points 1536 and 1556,
// number label 1916, "at" 236, "won by" 1203, "---" 277), except its team labels: the
// rule's 272 and 273 are the "---" labels of games 11 and 12, so they are 278 and 279.
inline constexpr int FirstVisitorLabel = 242;  // 242 + 2(k-1); home labels 243 + 2(k-1)
inline constexpr int Game16VisitorLabel = 278; // home label 279
inline constexpr int FirstWinnerBox = 1501;    // 1500 + k
inline constexpr int LastWinnerBox = 1516;
inline constexpr int FirstWinPoints = 1521;  // 1520 + k
inline constexpr int FirstLosePoints = 1541; // 1540 + k
inline constexpr int WeekNumber = 11;
inline constexpr int ClearEntry = 1250;
inline constexpr int EnterTie = 230;
inline constexpr int SaveResults = 6;
inline constexpr int Print = 351;
using dialog_ids::Cancel;
using dialog_ids::Help;
using dialog_ids::Ok;
inline constexpr int FirstNumberLabel = 1911; // labels of games 11..16
inline constexpr int FirstAtLabel = 231;
inline constexpr int FirstWonByLabel = 1198;
inline constexpr int FirstDashLabel = 272;
} // namespace score_ids

inline int winnerBoxId(int game) {
    return score_ids::FirstWinnerBox - 1 + game;
}
inline int winPointsId(int game) {
    return score_ids::FirstWinPoints - 1 + game;
}
inline int losePointsId(int game) {
    return score_ids::FirstLosePoints - 1 + game;
}
inline bool isWinnerBox(int id) {
    return id >= score_ids::FirstWinnerBox && id <= score_ids::LastWinnerBox;
}
inline int resultVisitorLabelId(int game) {
    return game == MaxSlotsPerWeek ? score_ids::Game16VisitorLabel
                                   : score_ids::FirstVisitorLabel + 2 * (game - 1);
}
inline int resultHomeLabelId(int game) {
    return resultVisitorLabelId(game) + 1;
}

inline constexpr const char* ResultsCaption = "VARNO: ENTER/EDIT  NFL RESULTS";
inline constexpr const char* ResultsHeading = "Select winner and enter score:";
inline constexpr const char* ResultsPrintTitle = "NFL RESULTS";
inline constexpr int ResultsHelpTopic = 30;
inline constexpr std::size_t PointsBoxLength = 3;
inline constexpr std::string_view TieText = "TIE";

struct ResultRow {
    // The winner box's list: visitor, home, "TIE".
    std::array<std::string, 3> choices;
    std::string winner; // empty while no winner is chosen
    std::string winPoints;
    std::string losePoints;
};

struct ResultsWeek {
    std::array<ResultRow, MaxSlotsPerWeek> rows; // slot 0..15; past the league's slots unused
    ResultRow& row(int game) { return rows[std::size_t(game - 1)]; }
    const ResultRow& row(int game) const { return rows[std::size_t(game - 1)]; }
};

// Rows 1..10 always show; a row beyond them only up to the week's number of games.
bool resultRowShown(int game, int games);

// Prepares every slot of the league's week. A game whose winner is neither of its teams nor a
// tie (no result yet, or teams changed since) is reset in the schedule itself to winner
// 0 and points -1/-1, without marking the schedule dirty.
ResultsWeek prepareResultsWeek(PoolSchedule& schedule, int week);

// Stored points of a box: its text as a whole number, -1 when empty or not a number.
std::int16_t storedPoints(std::string_view text);
// Points as the checks read them: leading digits, 0 for none (so "-5" reads as 0).
unsigned checkedPoints(std::string_view text);

// Stores winners and points of every slot of the league's week and marks the schedule
// dirty.
void storeResultsWeek(PoolSchedule& schedule, int week, const ResultsWeek& entries);

struct ResultProblem {
    int game = 0; // 1-based
    std::string text;
};
// The first of games 1..games that fails the checks before OK, with its message.
std::optional<ResultProblem> checkResults(const ResultsWeek& entries, int games);

// The printed lines: title, two single spaces, then one line for each of games 1..n.
std::vector<std::string> resultsPrintLines(const PoolSchedule& schedule, int week,
                                           const ResultsWeek& entries);

std::string tiePromptText(std::string_view visitor, std::string_view home);
// The tie points as both point boxes show them: leading digits, 0 when there are none.
std::string tiePointsText(std::string_view answer);

// "&Final Season Standings" is offered once the last game of the league's last week
// (17 in 1995, 18 in the NFL) has a winner.
bool finalStandingsAvailable(const PoolSchedule& schedule);

} // namespace varno::entry
