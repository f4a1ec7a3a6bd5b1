// SPDX-License-Identifier: MIT
#include "entry/season_import_session.h"

#include <algorithm>

#include "core/format_text.h"
#include "core/open_data_games.h"
#include "core/season_csv.h"
#include "core/season_question.h"
#include "dialogs/help_request.h"

namespace varno::entry {

namespace {

// Reads a season file, shows what it would change and applies it on OK. chooseFile gets the path
// and hands it to read, which fills the read result, the heading and the lines the dialog shows.
// confirm then applies that same stored result, so a read has to come first. The free functions
// only turn a comparison of file and schedule into text: previewLines writes a summary line, then
// weekLine, picksCaution and valueLine supply the lines under it for each week in the comparison.
std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Collects only the parts that differ and joins them behind the week number. A week without any
// still gets its line, ending in "no change".
std::string weekLine(const WeekChange& week) {
    std::vector<std::string> parts;
    if (week.gamesAfter != week.gamesBefore)
        parts.push_back(formatText("%d games instead of %d", week.gamesAfter, week.gamesBefore));
    if (!week.newTeams.empty())
        parts.push_back(
            (week.newTeams.size() == 1 ? "other teams in game " : "other teams in games ") +
            numberList(week.newTeams));
    if (week.results > 0)
        parts.push_back(counted(week.results, "result", "results"));
    if (week.spreads > 0)
        parts.push_back(counted(week.spreads, "point spread", "point spreads"));
    if (week.kickoffs > 0)
        parts.push_back(counted(week.kickoffs, "kickoff", "kickoffs"));
    return formatText("Week %d: ", week.week) + (parts.empty() ? "no change" : joinedText(parts));
}

// "week 1, CAR at ATL: 20-23 -> 20-27", "... result 37-13 removed", "... spread ATL by 3
// entered", "... kickoff 2025-09-07 13:00 -> 2025-09-07 16:25".
std::string valueLine(const League& league, int week, const GameValueChange& change) {
    using Value = GameValueChange::Value;
    const bool result = change.value == Value::Result;
    std::string line = formatText("      week %d, %s at %s: ", week,
                                  std::string(league.teamText(change.visitor)).c_str(),
                                  std::string(league.teamText(change.home)).c_str());
    const char* what = result ? "result " : change.value == Value::Spread ? "spread " : "kickoff ";
    // An empty old value means the file enters one, an empty new value that it removes one. Both
    // cases return before the arrow form, which would otherwise show a blank side.
    if (change.before.empty())
        return line + what + change.after + " entered";
    if (change.after.empty())
        return line + what + change.before + " removed";
    return line + (result ? "" : what) + change.before + ChangeArrow + change.after;
}

std::string picksCaution(const WeekChange& week) {
    return "      Caution: " + counted(week.playersWithPicks, "player has", "players have") +
           formatText(" picks for week %d; each pick stays in its game slot.", week.week);
}

} // namespace

FileDialog importSeasonFileDialog() {
    FileDialog dialog;
    dialog.title = ImportFileTitle;
    dialog.kind = FileDialog::Kind::Open;
    dialog.filters = seasonFileFilters();
    dialog.defaultExtension = "csv";
    dialog.fileMustExist = true;
    dialog.pathMustExist = true;
    return dialog;
}

std::vector<std::string> previewLines(const SeasonCsv& season, const SeasonChanges& changes) {
    std::vector<int> held;
    std::vector<int> left;
    // Each week the league offers lands in exactly one list, in rising order: held feeds the
    // opening line, left the closing line on the weeks that stay.
    for (int w = 1; w <= season.league->weeksOffered; ++w)
        (season.holdsWeek(w) ? held : left).push_back(w);
    std::vector<std::string> lines;
    const std::string games = counted(int(season.games.size()), "game", "games") + " of " +
                              (held.size() == 1 ? "week " : "weeks ") + numberList(held);
    if (held.empty()) {
        lines.emplace_back("The file holds no games.");
    } else if (season.withResults) {
        lines.push_back(games + (season.withKickoffs
                                     ? ", with their results, point spreads and kickoffs."
                                     : ", with their results and point spreads."));
    } else {
        lines.push_back(games + (season.withKickoffs
                                     ? ", with their kickoffs, without results and point spreads."
                                     : ", without results and point spreads."));
        lines.emplace_back("A game that keeps its teams keeps its result and point spread.");
    }
    if (changes.yearChanges())
        lines.push_back(
            formatText("Season: %d instead of %d", changes.yearAfter, changes.yearBefore));
    for (const WeekChange& week : changes.weeks) {
        lines.push_back(weekLine(week));
        if (week.playersWithPicks > 0)
            lines.push_back(picksCaution(week));
        for (const GameValueChange& change : week.values)
            lines.push_back(valueLine(*season.league, week.week, change));
    }
    if (!left.empty())
        lines.push_back((left.size() == 1 ? "Week " : "Weeks ") + numberList(left) +
                        (left.size() == 1 ? " is" : " are") +
                        " not in the file and stay as they are.");
    return lines;
}

SeasonImportSession::SeasonImportSession(Pool& pool, UserPort& port) : pool_(pool), port_(port) {}

bool SeasonImportSession::chooseFile() {
    const std::optional<std::string> chosen = port_.chooseFile(importSeasonFileDialog());
    return chosen && read(*chosen);
}

bool SeasonImportSession::read(const std::string& path) {
    path_ = path;
    // The lines below are only appended, so without this clear a second read would show the
    // earlier file's lines as well.
    lines_.clear();
    const League& league = pool_.schedule.league();
    const std::optional<std::vector<std::uint8_t>> bytes = readWholeFile(path);
    // A view into bytes without a copy, valid only while bytes lives, which is to the end of this
    // function.
    const std::string_view text =
        bytes ? std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())
              : std::string_view();
    std::optional<int> openDataSeason;
    if (!bytes) {
        // With no bytes to inspect, the path itself goes to the reader, so read_ still describes
        // this file and not one read earlier.
        read_ = readSeasonCsvFile(path, league);
    } else if (isOpenDataGames(text)) {
        const std::vector<int> seasons = openDataSeasons(text);
        // A games file in which no season is found is read with the schedule's own season, and the
        // user is not asked.
        openDataSeason = seasons.empty() ? pool_.schedule.season()
                                         : chooseSeasonOfFile(port_, seasons, ImportCaption);
        if (!openDataSeason)
            return false;
        read_ = readOpenDataSeason(text, *openDataSeason);
    } else {
        read_ = readSeasonCsv(text, league);
    }
    if (read_.accepted()) {
        if (const std::optional<std::string> other = otherLeagueText(pool_.schedule, read_.season))
            read_.problems.push_back({0, *other});
    }
    if (refused()) {
        heading_ = ImportRefusedHeading;
        for (const CsvProblem& problem : read_.problems)
            lines_.push_back(problem.line == 0 ? "The file " + problem.what + "." : problem.text());
        // A refused file still counts as a finished read, because there are problems to show. The
        // caller has to ask refused() to tell it from an accepted one.
        return true;
    }
    const SeasonChanges changes = seasonChanges(pool_.schedule, read_.season, pool_.players.get());
    heading_ = changes.any() ? ImportPreviewHeading : ImportNoChangeHeading;
    if (openDataSeason)
        lines_.push_back("The regular season " + std::to_string(*openDataSeason) +
                         " of the open NFL data:");
    for (std::string& line : previewLines(read_.season, changes))
        lines_.push_back(std::move(line));
    return true;
}

void SeasonImportSession::confirm() {
    // Works from the season already held in read_. The file is not opened again, so edits made to
    // it since the preview do not count.
    if (!refused())
        applySeason(pool_.schedule, read_.season);
}

bool SeasonImportSession::help() {
    return showHelpTopic(port_, ImportHelpTopic);
}

} // namespace varno::entry
