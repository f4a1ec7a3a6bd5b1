// SPDX-License-Identifier: MIT
#include "core/season_csv.h"

#include <algorithm>
#include <cmath>

#include "core/atomic_file.h"
#include "core/csv_fields.h"
#include "core/format_text.h"
#include "core/pool_winners.h"

namespace varno {

namespace {

std::string scoreText(std::int16_t points) {
    // A negative score becomes an empty field, while a real score of 0 is still written as "0".
    return points < 0 ? std::string() : std::to_string(points);
}

// Whole and half points as the spread dialog shows them ("7.0", "3.5"); anything finer,
// which only a foreign file can hold, as it is, so that the reader names it.
std::string spreadText(double points) {
    // Doubling turns halves into whole numbers: 3.5 gives 7, equal to its floor, so "3.5"; 3.25
    // gives 6.5, which is not, and is written as "3.25".
    if (std::floor(points * 2.0) == points * 2.0)
        return formatText("%.1f", points);
    return formatText("%.6g", points);
}

void appendGame(std::string& out, const League& league, int week, int slot,
                const GameRecord& game) {
    const GameResult result = filedResult(game);
    std::string visitorScore;
    std::string homeScore;
    // Without a valid result both scores stay empty, even if the record still holds points.
    if (result.winner != NoTeam) {
        // Points are stored by winner and loser but written visitor first: a 34-20 home win gives
        // "20,34". A tie is not a home win, so the visitor's column takes winPoints and the home
        // column losePoints.
        const bool homeWon = result.winner == game.home() && result.winner != game.visitor();
        visitorScore = scoreText(homeWon ? result.losePoints : result.winPoints);
        homeScore = scoreText(homeWon ? result.winPoints : result.losePoints);
    }
    // A scratch record carries the teams and the filtered spread, so that spreadSides works from 0
    // instead of a stored negative value.
    GameRecord filed(league);
    filed.setVisitor(game.visitor());
    filed.setHome(game.home());
    filed.setSpread(filedSpread(game));
    const SpreadSides sides = spreadSides(filed);
    out += formatText("%d,%d,", week, slot);
    for (const std::string_view field :
         {league.teamText(game.visitor()), league.teamText(game.home()),
          league.teamText(result.winner)}) {
        out += field;
        out += ',';
    }
    out += visitorScore + "," + homeScore + ",";
    out += league.teamText(sides.favourite);
    out += ',';
    // With no favourite and no points the field stays empty, but the comma before it is already
    // written, so the columns still line up.
    if (sides.favourite != NoTeam || sides.points > 0.0)
        out += spreadText(sides.points);
    // This is the same flag that picks the header in seasonCsvText; the two must agree or rows and
    // header would differ in columns.
    if (league.files.seasonAndKickoffs)
        out +=
            "," + kickoffDateText(game.kickoff().date) + "," + kickoffTimeText(game.kickoff().time);
    out += '\n';
}

} // namespace

GameResult filedResult(const GameRecord& game, TeamId visitor, TeamId home) {
    const TeamId winner = game.winnerValue();
    // The winner is checked against the teams passed in, not the game's own, so planGame can ask
    // how a stored result reads once the teams change.
    if (winner == NoTeam || (winner != TieTeam && winner != visitor && winner != home))
        return {};
    // Every negative score becomes -1, so different negative values stored for "not entered" give
    // the same result.
    return {winner, std::max<std::int16_t>(game.winPoints(), -1),
            std::max<std::int16_t>(game.losePoints(), -1)};
}

double filedSpread(const GameRecord& game) {
    // Written as a test for above 0, this also turns a NaN into 0.
    return game.spread() > 0.0 ? game.spread() : 0.0;
}

std::string seasonCsvText(const PoolSchedule& schedule) {
    const League& league = schedule.league();
    std::string out(league.files.seasonAndKickoffs ? NflSeasonCsvHeader : SeasonCsvHeader);
    out += '\n';
    for (int week = 1; week <= league.weeksOffered; ++week) {
        for (int slot = 0; slot < scoredGames(schedule, week); ++slot)
            appendGame(out, league, week, slot, schedule.game(week, slot));
    }
    return out;
}

bool writeSeasonCsv(const PoolSchedule& schedule, ByteDevice& device) {
    const std::string text = seasonCsvText(schedule);
    // A short write counts as failure just as a device error does.
    return device.write(text.data(), text.size()) == text.size() && !device.error();
}

bool saveSeasonCsv(const PoolSchedule& schedule, const std::string& path, std::string& whyNot) {
    return saveFileAtomically(
        path, [&](ByteDevice& device) { return writeSeasonCsv(schedule, device); }, whyNot);
}

std::vector<FileFilter> seasonFileFilters() {
    return {{"Season files (*.csv)", "*.csv"}, {"All files (*.*)", "*.*"}};
}

} // namespace varno
