// SPDX-License-Identifier: MIT
#include "nfl/monday_possibilities.h"

#include <algorithm>

#include "core/format_text.h"
#include "core/last_game.h"
#include "core/scoring.h"
#include "core/spread_text.h"
#include "nfl/game_credits.h"
#include "nfl/tiebreaker_ranges.h"
#include "print/text_wrap.h"

namespace varno::nfl {

namespace {

// Where the week's last game is not a Monday game, the texts call it the last game.
constexpr LastGameText TooFewResultsText{
    "Results are in for only %d of %d games for Week %d  (not\ncounting Monday), too few for "
    "meaningful projections.",
    "Results are in for only %d of %d games for Week %d  (not\ncounting the last game), too "
    "few for meaningful projections."};
constexpr const char* WinsHeading = "IF %s WINS AND TIEBREAKER IS:";
constexpr const char* TieHeading = "IF THE GAME ENDS IN A TIE AND TIEBREAKER IS:";
constexpr const char* PushHeading = "IF %s WINS BY EXACTLY %s AND TIEBREAKER IS:";
constexpr const char* EverybodyCondition = "Every player is credited for the game";
constexpr const char* OpenGameText = "%s at %s has no result yet: nobody is credited for it here.";
constexpr LastGameText PrintTitleLine{"MONDAY POSSIBILITIES FOR WEEK %d",
                                      "POSSIBILITIES FOR THE LAST GAME OF WEEK %d"};
constexpr const char* PrintBlankLine = "  ";
constexpr const char* PrintRow = "%-40s%-40s";
// A printed line's room: a half of the 80 columns, or the whole line, one column short of
// it so that a full left half still stands apart from the right.
constexpr int PrintHalfWidth = 39, PrintLineWidth = 79;

// The section of the Monday result, if any, that credits every player.
std::optional<MondayOutcome> everybodyOutcome(const GameRecord& monday, const ScoringRules& rules) {
    switch (everybodyResult(monday, rules)) {
    case EverybodyResult::Tie:
        return MondayOutcome{TieTeam, TieHeading, EverybodyCondition, {}};
    case EverybodyResult::Push: {
        const SpreadSides sides = spreadSides(monday);
        return MondayOutcome{TieTeam,
                             formatText(PushHeading,
                                        teamName(monday.league(), sides.favourite).c_str(),
                                        spreadPointsText(sides.points).c_str()),
                             EverybodyCondition,
                             {}};
    }
    case EverybodyResult::None:
        break;
    }
    return std::nullopt;
}

// The players (never the consensus player) with the most correct picks once the Monday
// game credits `credited`, in ascending pool-name order.
std::vector<RangeCandidate> leaders(const PlayerList& players, int week,
                                    const PoolWinnerSlots& winners, int games, TeamId credited) {
    std::vector<RangeCandidate> candidates;
    candidates.reserve(players.count());
    // Starting below 0 lets a player with no correct pick lead when nobody has one.
    int best = -1;
    for (std::size_t i = 0; i < players.count(); ++i) {
        const PlayerRecord* player = players.record(i);
        if (player == nullptr || player->isConsensus())
            continue;
        const WeekPicks& picks = player->week(week);
        // The Monday pick is judged by the supposed credit and not by its winners slot, which the
        // loop below leaves out.
        int score = pickIsCorrect(credited, picks.picks[games - 1]);
        for (int slot = 0; slot < games - 1; ++slot)
            score += pickIsCorrect(winners[slot], picks.picks[slot]);
        // A better score throws out those gathered so far and an equal one joins them: scores 5,
        // 7, 7, 6 leave the two players with 7.
        if (score > best) {
            best = score;
            candidates.clear();
        }
        if (score == best)
            candidates.push_back({player->poolName(), picks.tiebreaker});
    }
    return candidates;
}

void appendColumn(std::vector<std::string>& lines, const MondayOutcome& outcome) {
    if (!outcome.condition.empty())
        lines.push_back(outcome.condition);
    lines.insert(lines.end(), outcome.lines.begin(), outcome.lines.end());
}

// A names line holds up to 248 characters, far more than a printed half: one too long
// goes on in lines of its own under its first names, so the right half keeps its place
// and nothing runs off the paper. The window's lists keep their lines whole.
std::vector<std::string> fittedLines(const std::vector<std::string>& lines, int width) {
    std::vector<std::string> fitted;
    fitted.reserve(lines.size());
    for (const std::string& line : lines) {
        if (int(line.size()) <= width) {
            fitted.push_back(line);
            continue;
        }
        const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
        for (const std::string& piece :
             print::wrapAtBlanks(line.substr(indent), width - int(indent)))
            fitted.push_back(std::string(indent, ' ') + piece);
    }
    return fitted;
}

} // namespace

std::vector<std::string> columnLines(const MondayOutcome& outcome) {
    std::vector<std::string> lines;
    appendColumn(lines, outcome);
    return lines;
}

MondayPossibilities MondayPossibilities::project(const PoolSchedule& schedule,
                                                 const PlayerList& players, int week,
                                                 const ScoringRules& rules) {
    MondayPossibilities result;
    result.week = week;
    const int games = scoredGames(schedule, week);
    if (games == 0) {
        result.refusal = formatText(NoGamesText, week);
        return result;
    }
    result.mondayGame = isMondayGame(schedule.game(week, games - 1));
    PoolWinnerSlots winners{};
    PoolWinners(schedule, week, rules, winners);
    int decided = 0;
    int open = -1;
    for (int slot = 0; slot < games - 1; ++slot) {
        if (winners[slot] != NoTeam)
            ++decided;
        else
            open = slot;
    }
    if (decided < games - 2) {
        result.refusal =
            formatText(TooFewResultsText.of(result.mondayGame), decided, games - 1, week);
        return result;
    }
    if (open >= 0) {
        const GameRecord& game = schedule.game(week, open);
        result.openGame = formatText(OpenGameText, teamName(game.league(), game.visitor()).c_str(),
                                     teamName(game.league(), game.home()).c_str());
    }

    const GameRecord& monday = schedule.game(week, games - 1);
    // Each outcome lists only the totals a score with its credit can have: a tie's are
    // even, a push's those of the spread's parity.
    const std::vector<ResultCredit> credits = resultCredits(monday, rules);
    auto fill = [&](MondayOutcome& outcome) {
        const auto credit = std::find_if(credits.begin(), credits.end(), [&](const auto& c) {
            return c.credited == outcome.credited;
        });
        outcome.lines =
            tiebreakerRangeLines(leaders(players, week, winners, games, outcome.credited),
                                 credit == credits.end() ? Totals().set() : credit->totals);
    };
    for (auto [outcome, team] :
         {std::pair{&result.visitor, monday.visitor()}, std::pair{&result.home, monday.home()}}) {
        outcome->credited = team;
        outcome->heading = formatText(WinsHeading, teamName(monday.league(), team).c_str());
        outcome->condition = spreadCondition(monday, rules, team);
        fill(*outcome);
    }
    result.everybody = everybodyOutcome(monday, rules);
    if (result.everybody)
        fill(*result.everybody);
    return result;
}

std::vector<std::string> MondayPossibilities::printLines() const {
    std::vector<std::string> lines = {formatText(PrintTitleLine.of(mondayGame), week),
                                      PrintBlankLine};
    if (!openGame.empty()) {
        lines.push_back(openGame);
        lines.push_back(PrintBlankLine);
    }
    lines.push_back(formatText(PrintRow, visitor.heading.c_str(), home.heading.c_str()));
    const std::vector<std::string> left = fittedLines(columnLines(visitor), PrintHalfWidth),
                                   right = fittedLines(columnLines(home), PrintHalfWidth);
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i)
        lines.push_back(formatText(PrintRow, i < left.size() ? left[i].c_str() : "",
                                   i < right.size() ? right[i].c_str() : ""));
    if (everybody) {
        lines.push_back(PrintBlankLine);
        lines.push_back(everybody->heading);
        const std::vector<std::string> section =
            fittedLines(columnLines(*everybody), PrintLineWidth);
        lines.insert(lines.end(), section.begin(), section.end());
    }
    return lines;
}

} // namespace varno::nfl
