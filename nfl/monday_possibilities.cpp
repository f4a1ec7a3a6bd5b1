#include "nfl/monday_possibilities.h"

#include <algorithm>
#include <cmath>

#include "core/format_text.h"
#include "core/scoring.h"
#include "core/spread_text.h"
#include "nfl/tiebreaker_ranges.h"

namespace varno::nfl {

namespace {

constexpr const char* TooFewResultsText =
    "Results are in for only %d of %d games for Week %d  (not\ncounting Monday), too few for "
    "meaningful projections.";
constexpr const char* NoGamesText = "There are no games in Week %d.";
constexpr const char* WinsHeading = "IF %s WINS AND TIEBREAKER IS:";
constexpr const char* TieHeading = "IF THE GAME ENDS IN A TIE AND TIEBREAKER IS:";
constexpr const char* PushHeading = "IF %s WINS BY EXACTLY %s AND TIEBREAKER IS:";
constexpr const char* EverybodyCondition = "Every player is credited for the game";
constexpr const char* OpenGameText = "%s at %s has no result yet: nobody is credited for it here.";
constexpr const char* PrintTitleLine = "MONDAY POSSIBILITIES FOR WEEK %d";
constexpr const char* PrintBlankLine = "  ";
constexpr const char* PrintRow = "%-40s%-40s";

// A damaged file may hold any byte for a team: it is named, but as nobody in particular.
std::string teamName(TeamId team) {
    return team >= FirstTeam && team <= LastTeam ? std::string(teamText(team)) : "?";
}

bool spreadCounts(const GameRecord& game, const ScoringRules& rules) {
    return rules.spreadOn && game.spread() != 0.0 && rules.method != SpreadMethod::InfoOnly;
}

// What the credited team must do against the spread. With half points "more than" and
// "or more" mean the same margins, so they read alike.
std::string spreadCondition(const GameRecord& game, const ScoringRules& rules, TeamId credited) {
    const SpreadSides sides = spreadSides(game);
    if (!spreadCounts(game, rules) || sides.favourite == NoTeam)
        return {};
    const std::string points = spreadPointsText(sides.points);
    const bool whole = std::floor(sides.points) == sides.points;
    // The favourite earns credit by winning by at least the spread (Favorite) or by
    // more than it; the underdog whenever the favourite does not, but for a push that
    // credits both.
    const bool pushToFavourite = whole && rules.method == SpreadMethod::Favorite;
    const bool pushToUnderdog = !whole || rules.method == SpreadMethod::Underdog;
    if (credited == sides.favourite)
        return pushToFavourite ? formatText("%s must win by %s or more", teamName(credited).c_str(),
                                            points.c_str())
                               : formatText("%s must win by more than %s",
                                            teamName(credited).c_str(), points.c_str());
    if (credited == sides.underdog)
        return pushToUnderdog ? formatText("%s must not lose by more than %s",
                                           teamName(credited).c_str(), points.c_str())
                              : formatText("%s must not lose by %s or more",
                                           teamName(credited).c_str(), points.c_str());
    return {};
}

// The result of the Monday game, if any, that credits every player: a tie, or a win
// by exactly the spread where the method credits both teams. Found by asking the
// scoring itself about each result that can decide it.
std::optional<MondayOutcome> everybodyOutcome(const GameRecord& monday, const ScoringRules& rules) {
    GameRecord result = monday;
    result.setWinner(TieTeam);
    result.setWinPoints(0);
    result.setLosePoints(0);
    if (creditedTeam(result, rules.spreadOn, rules.method) == TieTeam)
        return MondayOutcome{TieTeam, TieHeading, EverybodyCondition, {}};
    const SpreadSides sides = spreadSides(monday);
    if (sides.favourite == NoTeam || sides.points < 1.0 || sides.points > 200.0)
        return std::nullopt;
    // Only the spread itself, a whole number, can be such a margin.
    result.setWinner(sides.favourite);
    result.setWinPoints(std::int16_t(std::ceil(sides.points)));
    if (creditedTeam(result, rules.spreadOn, rules.method) != TieTeam)
        return std::nullopt;
    return MondayOutcome{TieTeam,
                         formatText(PushHeading, teamName(sides.favourite).c_str(),
                                    spreadPointsText(sides.points).c_str()),
                         EverybodyCondition,
                         {}};
}

// The players (never the consensus player) with the most correct picks once the Monday
// game credits `credited`, in ascending pool-name order.
std::vector<RangeCandidate> leaders(const PlayerList& players, int week,
                                    const PoolWinnerSlots& winners, int games, TeamId credited) {
    std::vector<RangeCandidate> candidates;
    candidates.reserve(players.count());
    int best = -1;
    for (std::size_t i = 0; i < players.count(); ++i) {
        const PlayerRecord* player = players.record(i);
        if (player == nullptr || player->isConsensus())
            continue;
        const WeekPicks& picks = player->week(week);
        int score = pickIsCorrect(credited, picks.picks[games - 1]);
        for (int slot = 0; slot < games - 1; ++slot)
            score += pickIsCorrect(winners[slot], picks.picks[slot]);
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
        result.refusal = formatText(TooFewResultsText, decided, games - 1, week);
        return result;
    }
    if (open >= 0) {
        const GameRecord& game = schedule.game(week, open);
        result.openGame = formatText(OpenGameText, teamName(game.visitor()).c_str(),
                                     teamName(game.home()).c_str());
    }

    const GameRecord& monday = schedule.game(week, games - 1);
    auto fill = [&](MondayOutcome& outcome) {
        outcome.lines =
            tiebreakerRangeLines(leaders(players, week, winners, games, outcome.credited));
    };
    for (auto [outcome, team] :
         {std::pair{&result.visitor, monday.visitor()}, std::pair{&result.home, monday.home()}}) {
        outcome->credited = team;
        outcome->heading = formatText(WinsHeading, teamName(team).c_str());
        outcome->condition = spreadCondition(monday, rules, team);
        fill(*outcome);
    }
    result.everybody = everybodyOutcome(monday, rules);
    if (result.everybody)
        fill(*result.everybody);
    return result;
}

std::vector<std::string> MondayPossibilities::printLines() const {
    std::vector<std::string> lines = {formatText(PrintTitleLine, week), PrintBlankLine};
    if (!openGame.empty()) {
        lines.push_back(openGame);
        lines.push_back(PrintBlankLine);
    }
    lines.push_back(formatText(PrintRow, visitor.heading.c_str(), home.heading.c_str()));
    const std::vector<std::string> left = columnLines(visitor), right = columnLines(home);
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i)
        lines.push_back(formatText(PrintRow, i < left.size() ? left[i].c_str() : "",
                                   i < right.size() ? right[i].c_str() : ""));
    if (everybody) {
        lines.push_back(PrintBlankLine);
        lines.push_back(everybody->heading);
        appendColumn(lines, *everybody);
    }
    return lines;
}

} // namespace varno::nfl
