// SPDX-License-Identifier: MIT
#include "entry/season_import_session.h"

#include "core/format_text.h"
#include "core/season_csv.h"
#include "dialogs/help_request.h"

namespace varno::entry {

namespace {

std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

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
    return formatText("Week %d: ", week.week) + (parts.empty() ? "no change" : joinedText(parts));
}

// "week 1, CAR at ATL: 20-23 -> 20-27", "... result 37-13 removed", "... spread ATL by 3
// entered".
std::string valueLine(int week, const GameValueChange& change) {
    const bool result = change.value == GameValueChange::Value::Result;
    std::string line =
        formatText("      week %d, %s at %s: ", week, std::string(teamText(change.visitor)).c_str(),
                   std::string(teamText(change.home)).c_str());
    const char* what = result ? "result " : "spread ";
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

std::string numberList(const std::vector<int>& numbers) {
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t end = i + 1;
        while (end < numbers.size() && numbers[end] == numbers[end - 1] + 1)
            ++end;
        if (end - i >= 3) {
            parts.push_back(formatText("%d-%d", numbers[i], numbers[end - 1]));
        } else {
            for (std::size_t k = i; k < end; ++k)
                parts.push_back(std::to_string(numbers[k]));
        }
        i = end;
    }
    return joinedText(parts);
}

std::vector<std::string> previewLines(const SeasonCsv& season, const SeasonChanges& changes) {
    std::vector<int> held;
    std::vector<int> left;
    for (int w = 1; w <= WeeksOffered; ++w)
        (season.holdsWeek(w) ? held : left).push_back(w);
    std::vector<std::string> lines;
    const std::string games = counted(int(season.games.size()), "game", "games") + " of " +
                              (held.size() == 1 ? "week " : "weeks ") + numberList(held);
    if (held.empty()) {
        lines.emplace_back("The file holds no games.");
    } else if (season.withResults) {
        lines.push_back(games + ", with their results and point spreads.");
    } else {
        lines.push_back(games + ", without results and point spreads.");
        lines.emplace_back("A game that keeps its teams keeps its result and point spread.");
    }
    for (const WeekChange& week : changes.weeks) {
        lines.push_back(weekLine(week));
        if (week.playersWithPicks > 0)
            lines.push_back(picksCaution(week));
        for (const GameValueChange& change : week.values)
            lines.push_back(valueLine(week.week, change));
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
    if (!chosen)
        return false;
    read(*chosen);
    return true;
}

void SeasonImportSession::read(const std::string& path) {
    path_ = path;
    read_ = readSeasonCsvFile(path);
    lines_.clear();
    if (refused()) {
        heading_ = ImportRefusedHeading;
        for (const CsvProblem& problem : read_.problems)
            lines_.push_back(problem.line == 0 ? "The file " + problem.what + "." : problem.text());
        return;
    }
    const SeasonChanges changes = seasonChanges(pool_.schedule, read_.season, pool_.players.get());
    heading_ = changes.any() ? ImportPreviewHeading : ImportNoChangeHeading;
    lines_ = previewLines(read_.season, changes);
}

void SeasonImportSession::confirm() {
    if (!refused())
        applySeason(pool_.schedule, read_.season);
}

bool SeasonImportSession::help() {
    return showHelpTopic(port_, ImportHelpTopic);
}

} // namespace varno::entry
