// SPDX-License-Identifier: MIT
#include "core/season_import.h"

#include <algorithm>

#include "core/csv_fields.h"
#include "core/format_text.h"
#include "core/season_csv.h"
#include "core/spread_text.h"

namespace varno {

namespace {

// What the file asks of one stored game.
struct GamePlan {
    bool teams = false;
    bool result = false;
    bool spread = false;
    bool kickoff = false;
    GameResult newResult;
    double newSpread = 0.0;
    // What the results and spread dialogs showed before, with the teams the game had.
    std::string oldResult, oldSpread;
};

// The visitor's points first, as the file and the schedule dialog list the teams: "20-23",
// a score not entered as "?"; a winner entered without scores as "ATL win", a tie without
// them as "tie".
std::string resultText(const League& league, const GameResult& result, TeamId visitor) {
    if (result.winner == NoTeam)
        return {};
    if (result.winPoints < 0 && result.losePoints < 0)
        return result.winner == TieTeam ? "tie"
                                        : std::string(league.teamText(result.winner)) + " win";
    const auto points = [](std::int16_t p) { return p < 0 ? std::string("?") : std::to_string(p); };
    const bool visitorWon = result.winner == visitor || result.winner == TieTeam;
    return points(visitorWon ? result.winPoints : result.losePoints) + "-" +
           points(visitorWon ? result.losePoints : result.winPoints);
}

// "ATL by 3\xBD"; empty for none.
std::string spreadValueText(const League& league, double spread, TeamId visitor, TeamId home) {
    GameRecord game(league);
    game.setVisitor(visitor);
    game.setHome(home);
    game.setSpread(spread);
    const SpreadSides sides = spreadSides(game);
    if (spread <= 0.0 || sides.favourite == NoTeam)
        return {};
    return std::string(league.teamText(sides.favourite)) + " by " + spreadMarginText(sides.points);
}

// "2025-09-04 20:20"; a date or a time alone where the other is not known; empty for none.
std::string kickoffText(const Kickoff& kickoff) {
    const std::string date = kickoffDateText(kickoff.date);
    const std::string time = kickoffTimeText(kickoff.time);
    return date + (date.empty() || time.empty() ? "" : " ") + time;
}

GamePlan planGame(const GameRecord& stored, const CsvGame& filed, const SeasonCsv& season) {
    const bool withResults = season.withResults;
    GamePlan plan;
    plan.teams = stored.visitor() != filed.visitor || stored.home() != filed.home;
    // The result as it reads with the game's new teams: one that names a team leaving
    // the game is none.
    const GameResult storedResult = filedResult(stored, filed.visitor, filed.home);
    const double storedSpread = filedSpread(stored);
    if (withResults) {
        plan.newResult = filed.result;
        plan.newSpread = filed.spread;
    } else if (!plan.teams) {
        plan.newResult = storedResult;
        plan.newSpread = storedSpread;
    }
    // A winner left from the game's old teams would still end the week for the
    // standings: it goes with them.
    const bool oldWinner =
        plan.teams && stored.winnerValue() != NoTeam && storedResult.winner == NoTeam;
    plan.result = plan.newResult != storedResult || oldWinner;
    plan.spread = plan.newSpread != storedSpread;
    // Only a league whose games keep their kickoff takes them.
    plan.kickoff = season.withKickoffs && stored.league().files.seasonAndKickoffs &&
                   filed.kickoff != stored.kickoff();
    const League& league = stored.league();
    plan.oldResult = resultText(league, filedResult(stored), stored.visitor());
    plan.oldSpread = spreadValueText(league, storedSpread, stored.visitor(), stored.home());
    return plan;
}

bool hasPicks(const PlayerRecord& player, int week) {
    const auto& picks = player.week(week).picks;
    // Looks at all slots of the week, including those past its number of games.
    return std::any_of(picks.begin(), picks.end(), [](TeamId pick) { return pick != NoTeam; });
}

int playersWithPicks(const PlayerList* players, int week) {
    int count = 0;
    // A null list ends the loop at once and gives 0.
    for (std::size_t i = 0; players && i < players->count(); ++i) {
        const PlayerRecord* player = players->record(i);
        if (player && !player->isConsensus() && hasPicks(*player, week))
            ++count;
    }
    return count;
}

} // namespace

bool SeasonChanges::any() const {
    return yearChanges() || std::any_of(weeks.begin(), weeks.end(),
                                        [](const WeekChange& week) { return week.changes(); });
}

std::optional<std::string> otherLeagueText(const PoolSchedule& schedule, const SeasonCsv& season) {
    if (season.league == &schedule.league())
        return std::nullopt;
    return "holds a season of the " + std::string(season.league->name) +
           ", and this pool is of the " + std::string(schedule.league().name) +
           ": a season goes only into a pool of its league";
}

SeasonChanges seasonChanges(const PoolSchedule& schedule, const SeasonCsv& season,
                            const PlayerList* players) {
    SeasonChanges changes;
    if (season.year != 0 && season.year != schedule.season()) {
        changes.yearBefore = schedule.season();
        changes.yearAfter = season.year;
    }
    for (int w = 1; w <= WeeksInFile; ++w) {
        if (!season.holdsWeek(w))
            continue;
        WeekChange week;
        week.week = w;
        week.gamesBefore = schedule.gamesPerWeek(w);
        week.gamesAfter = season.gamesPerWeek[std::size_t(w - 1)];
        changes.weeks.push_back(week);
    }
    for (const CsvGame& game : season.games) {
        const GamePlan plan = planGame(schedule.game(game.week, game.slot), game, season);
        auto week = std::find_if(changes.weeks.begin(), changes.weeks.end(),
                                 [&](const WeekChange& w) { return w.week == game.week; });
        if (plan.teams)
            week->newTeams.push_back(game.slot + 1);
        week->results += plan.result ? 1 : 0;
        week->spreads += plan.spread ? 1 : 0;
        week->kickoffs += plan.kickoff ? 1 : 0;
        using Value = GameValueChange::Value;
        const League& league = schedule.league();
        if (plan.result)
            week->values.push_back({game.slot, game.visitor, game.home, Value::Result,
                                    plan.oldResult,
                                    resultText(league, plan.newResult, game.visitor)});
        // A spread that moves with swapped teams still names the same favourite: only
        // its stored form changes, which is nothing to show.
        const std::string newSpread =
            spreadValueText(league, plan.newSpread, game.visitor, game.home);
        if (plan.spread && plan.oldSpread != newSpread)
            week->values.push_back(
                {game.slot, game.visitor, game.home, Value::Spread, plan.oldSpread, newSpread});
        if (plan.kickoff)
            week->values.push_back({game.slot, game.visitor, game.home, Value::Kickoff,
                                    kickoffText(schedule.game(game.week, game.slot).kickoff()),
                                    kickoffText(game.kickoff)});
    }
    for (WeekChange& week : changes.weeks) {
        if (week.gamesChange())
            week.playersWithPicks = playersWithPicks(players, week.week);
    }
    return changes;
}

bool applySeason(PoolSchedule& schedule, const SeasonCsv& season) {
    bool changed = false;
    for (int w = 1; w <= WeeksInFile; ++w) {
        const int games = season.gamesPerWeek[std::size_t(w - 1)];
        if (games > 0 && games != schedule.gamesPerWeek(w)) {
            schedule.setGamesPerWeek(w, games);
            changed = true;
        }
    }
    for (const CsvGame& game : season.games) {
        GameRecord& stored = schedule.game(game.week, game.slot);
        const GamePlan plan = planGame(stored, game, season);
        if (plan.teams) {
            stored.setVisitor(game.visitor);
            stored.setHome(game.home);
        }
        if (plan.result) {
            stored.setWinner(plan.newResult.winner);
            stored.setWinPoints(plan.newResult.winPoints);
            stored.setLosePoints(plan.newResult.losePoints);
        }
        if (plan.spread)
            stored.setSpread(plan.newSpread);
        if (plan.kickoff)
            stored.setKickoff(game.kickoff);
        changed = changed || plan.teams || plan.result || plan.spread || plan.kickoff;
    }
    if (season.year != 0 && season.year != schedule.season()) {
        schedule.setSeason(season.year);
        changed = true;
    }
    if (changed)
        schedule.ScheduleDirty = true;
    return changed;
}

} // namespace varno
