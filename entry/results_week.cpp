// SPDX-License-Identifier: MIT
#include "entry/results_week.h"

#include "core/format_text.h"

namespace varno::entry {

namespace {

// Turns a week of the schedule into rows of text for editing, checks and prints those rows, and
// stores them back. Points are parsed in two ways. Storing keeps a missing number as -1, which
// this function shows as an empty box, so games without a score survive the round trip. The checks
// read a missing number as 0, so they must look at the text itself to tell an empty box from a
// typed zero.
std::string pointsText(std::int16_t points) {
    return points < 0 ? std::string() : std::to_string(points);
}

} // namespace

bool resultRowShown(int game, int games) {
    return game <= 10 || game <= games;
}

ResultsWeek prepareResultsWeek(PoolSchedule& schedule, int week) {
    const League& league = schedule.league();
    ResultsWeek entries;
    for (int slot = 0; slot < league.slotsPerWeek; ++slot) {
        GameRecord& game = schedule.game(week, slot);
        ResultRow& row = entries.rows[std::size_t(slot)];
        row.choices = {std::string(league.teamText(game.visitor())),
                       std::string(league.teamText(game.home())), std::string(TieText)};
        const TeamId winner = game.winner();
        // A winner left over from a matchup that has since changed matches neither team and falls
        // through to the reset.
        if (winner == game.visitor() || winner == game.home() || winner == TieTeam) {
            row.winner = std::string(league.teamText(winner));
        } else {
            game.setWinner(NoTeam);
            game.setWinPoints(-1);
            game.setLosePoints(-1);
        }
        // Read after the reset, so the -1 of a game just reset shows as an empty box.
        row.winPoints = pointsText(game.winPoints());
        row.losePoints = pointsText(game.losePoints());
    }
    return entries;
}

std::int16_t storedPoints(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int value = 0;
    std::size_t digits = 0;
    // Five digits at most keep the value within 99999, so the int cannot overflow; "123456" is
    // read as 12345.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 5; ++i, ++digits)
        value = value * 10 + (text[i] - '0');
    // A sign with no digits after it ends here too, so "-" gives -1 just like an empty box.
    if (digits == 0)
        return -1;
    // Without this limit a value such as 40000 would not fit the 16-bit result. The negated limit,
    // -32767, fits as well.
    if (value > 32767)
        value = 32767;
    return std::int16_t(negative ? -value : value);
}

unsigned checkedPoints(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    unsigned value = 0;
    // No sign is accepted, and reading stops at the first character that is not a digit: "12a"
    // gives 12.
    for (std::size_t digits = 0; i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 5;
         ++i, ++digits)
        value = value * 10 + unsigned(text[i] - '0');
    return value;
}

void storeResultsWeek(PoolSchedule& schedule, int week, const ResultsWeek& entries) {
    for (int slot = 0; slot < schedule.league().slotsPerWeek; ++slot) {
        GameRecord& game = schedule.game(week, slot);
        const ResultRow& row = entries.rows[std::size_t(slot)];
        game.setWinnerFromText(row.winner);
        // Parsed with storedPoints and not checkedPoints, so an empty box is stored as -1 and does
        // not turn into a score of 0.
        game.setWinPoints(storedPoints(row.winPoints));
        game.setLosePoints(storedPoints(row.losePoints));
    }
    schedule.ScheduleDirty = true;
}

std::optional<ResultProblem> checkResults(const ResultsWeek& entries, int games) {
    // The second bound keeps the row lookup inside the fixed array whatever count is passed in.
    for (int k = 1; k <= games && k <= MaxSlotsPerWeek; ++k) {
        const ResultRow& row = entries.row(k);
        const unsigned w = checkedPoints(row.winPoints);
        const unsigned l = checkedPoints(row.losePoints);
        const bool tie = row.winner == TieText;
        // Ties come first, so a tie entered as 17 to 20 gets the message about equal points and
        // not the one about losing points.
        if (tie && w != l)
            return ResultProblem{
                k, formatText("Winning and losing points for tie in game %d must be equal!", k)};
        // An empty winning box counts as 0, so losing points of 3 entered alone fail here.
        if (l > w)
            return ResultProblem{
                k, formatText("Game %d error: Losing points\ncannot exceed winning points.", k)};
        // Two empty boxes also compare equal, as 0 and 0. The test for text lets such a game pass,
        // while a typed "0" and "0" without a tie is refused.
        if (w == l && !row.winPoints.empty() && !tie)
            return ResultProblem{k, formatText("Game %d error. Winning and losing points\ncannot "
                                               "be the same except on a tie.",
                                               k)};
    }
    return std::nullopt;
}

std::vector<std::string> resultsPrintLines(const PoolSchedule& schedule, int week,
                                           const ResultsWeek& entries) {
    std::vector<std::string> lines;
    lines.push_back("NFL RESULTS for WEEK " + std::to_string(week));
    lines.emplace_back(" ");
    lines.emplace_back(" ");
    const League& league = schedule.league();
    const int games = schedule.gamesPerWeek(week);
    // Games without a result are listed too, with blanks for winner and points.
    for (int k = 1; k <= games && k <= league.slotsPerWeek; ++k) {
        const GameRecord& game = schedule.game(week, k - 1);
        const ResultRow& row = entries.row(k);
        const std::string visitor(league.teamText(game.visitor()));
        const std::string home(league.teamText(game.home()));
        // Fixed widths line up the columns, with the points padded outwards from the dash. Game 3
        // could print as " 3. ATL at MIA won by MIA 27-24".
        lines.push_back(formatText("%2ld. %-3s at %-3s won by %-3s %2s-%-2s", long(k),
                                   visitor.c_str(), home.c_str(), row.winner.c_str(),
                                   row.winPoints.c_str(), row.losePoints.c_str()));
    }
    return lines;
}

std::string tiePromptText(std::string_view visitor, std::string_view home) {
    return "Enter points at which " + std::string(visitor) + " and " + std::string(home) + " tied:";
}

std::string tiePointsText(std::string_view answer) {
    // Parsing and printing again drops leading zeros and trailing text, and an answer without
    // digits becomes "0", so the boxes are never left empty.
    return std::to_string(checkedPoints(answer));
}

bool finalStandingsAvailable(const PoolSchedule& schedule) {
    return schedule.WeekComplete(schedule.league().weeksOffered);
}

} // namespace varno::entry
