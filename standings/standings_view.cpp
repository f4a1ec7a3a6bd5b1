// SPDX-License-Identifier: MIT
#include "standings/standings_view.h"

#include "core/format_text.h"
#include "core/pool_standings.h"
#include "core/standings_text.h"
#include "dialogs/command_ids.h"
#include "dialogs/help_request.h"
#include "print/line_list_printout.h"

namespace varno::standings {

namespace {

// The lines every standings window starts with.
std::vector<std::string> headLines(const std::string& title,
                                   const std::vector<std::string>& ranked) {
    // The title and the column header are each followed by a line holding one space, and the
    // ranked lines come after them in the order given.
    std::vector<std::string> lines{title, " ", ColumnHeader, " "};
    lines.insert(lines.end(), ranked.begin(), ranked.end());
    return lines;
}

std::vector<std::string> linesOf(const std::string& title, const WeeklyStandings& weekly) {
    std::vector<std::string> lines = headLines(title, weekly.lines);
    // The weekly consensus message is put on one line before its prefix is added; the season's, in
    // the overload below, is used as it is.
    lines.insert(lines.end(), {" ", weekly.winnerMessage, " ",
                               ConsensusLinePrefix + consensusOnOneLine(weekly.consensusMessage)});
    return lines;
}

std::vector<std::string> linesOf(const std::string& title, const SeasonStandings& season) {
    std::vector<std::string> lines = headLines(title, season.lines);
    lines.insert(lines.end(), {" ", " ", ConsensusLinePrefix + season.consensusMessage});
    return lines;
}

// The Monday total, then the last game's winner (TIE for a tied game) and the other
// team, each with its points.
std::string tiebreakerText(const PoolSchedule& schedule, int week, int mondayTotal) {
    const GameRecord* last = schedule.lastGame(week);
    // A week without a last game gives an empty text.
    if (!last)
        return {};
    const TeamId winner = last->winnerValue();
    // If the winner is not the visitor, the visitor is the other team. That covers a home win and
    // also a tie, where the winner's value is neither team.
    const TeamId other = winner == last->visitor() ? last->home() : last->visitor();
    const League& league = schedule.league();
    // The temporary strings live until the whole call is finished, so the pointers taken from them
    // stay valid while the text is put together.
    return formatText(TiebreakerFormat, long(mondayTotal),
                      std::string(league.teamText(winner)).c_str(), long(last->winPoints()),
                      std::string(league.teamText(other)).c_str(), int(last->losePoints()));
}

} // namespace

// Turns each line break into one space, so that a line fills a single row. "A\r\nB" becomes "A B",
// while "A\n\nB" keeps two spaces.
std::string rowText(const std::string& line) {
    std::string row;
    // The row can't be longer than the line, as each character adds at most one.
    row.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\r' || line[i] == '\n') {
            row += ' ';
            // Skips the second half of a "\r\n" pair, which would otherwise add another space.
            if (line[i] == '\r' && i + 1 < line.size() && line[i + 1] == '\n')
                ++i;
        } else {
            row += line[i];
        }
    }
    return row;
}

StandingsView::StandingsView(std::string title,
                             std::variant<WeeklyStandings, SeasonStandings> standings)
    : title_(std::move(title)), standings_(std::move(standings)) {
    // The type held in the variant picks the linesOf overload. It reads the members `title_` and
    // `standings_`, since the parameters have already been moved from.
    std::visit([this](const auto& computed) { lines_ = linesOf(title_, computed); }, standings_);
    rows_.reserve(lines_.size());
    // One row for each line in the same order, so an index means the same in both lists.
    for (const std::string& line : lines_)
        rows_.push_back(rowText(line));
}

StandingsView StandingsView::open(Pool& pool, const FeatureRequest& request, UserPort& port) {
    switch (request.command) {
    case cmd::WeeklyStandings:
        return weekly(pool, request.week, request.title, port);
    // The final standings are the season's taken up to the last week the league offers; the
    // request's week is not used.
    case cmd::FinalStandings:
        return season(pool, pool.schedule.league().weeksOffered, request.title, port);
    // Any other command is taken as the season standings up to the requested week.
    default:
        return season(pool, request.week, request.title, port);
    }
}

StandingsView StandingsView::weekly(Pool& pool, int week, std::string title, UserPort& port) {
    // The standings must be computed first, because the tiebreaker text needs their Monday total.
    StandingsView view(std::move(title), standingsOf<WeeklyStandings>(pool, week, port));
    view.tiebreakerText_ =
        tiebreakerText(pool.schedule, week, std::get<WeeklyStandings>(view.standings_).mondayTotal);
    view.mondayGame_ = lastGameOnMonday(pool.schedule, week);
    return view;
}

StandingsView StandingsView::season(Pool& pool, int week, std::string title, UserPort& port) {
    // The tiebreaker members keep their initial values here, as only a weekly window shows that
    // box.
    return StandingsView(std::move(title), standingsOf<SeasonStandings>(pool, week, port));
}

int StandingsView::week() const {
    return std::visit([](const auto& computed) { return computed.week; }, standings_);
}

Message StandingsView::consensusBox() const {
    const std::string& text = std::visit(
        [](const auto& computed) -> const std::string& { return computed.consensusMessage; },
        standings_);
    return {text, ConsensusCaption, MessageIcon::Information};
}

Message StandingsView::winnerBox() const {
    const auto* weekly = std::get_if<WeeklyStandings>(&standings_);
    // A season view has no winner, so its text would be empty; run() turns the command down before
    // it gets that far.
    return {weekly ? weekly->winnerMessage : std::string(), MainCaption, MessageIcon::Information};
}

bool StandingsView::tiebreakerUnavailable() const {
    const auto* weekly = std::get_if<WeeklyStandings>(&standings_);
    // A Monday total of -1 means there is none. A total of 0 counts as available.
    return !weekly || weekly->mondayTotal == -1;
}

Message StandingsView::tiebreakerBox() const {
    const std::string text = tiebreakerUnavailable()
                                 ? formatText(TiebreakerUnavailableFormat.of(mondayGame_), week())
                                 : tiebreakerText_;
    return {text, MainCaption, MessageIcon::Information};
}

bool StandingsView::run(int command, UserPort& port) const {
    const bool weekly = kind() == StandingsKind::Weekly;
    switch (command) {
    case standings_menu::Print: {
        // Prints the rows rather than the lines, so the paper has the same one-row entries without
        // line breaks.
        print::LineListPrintout printout(title_, rows_);
        port.print(printout);
        return true;
    }
    case standings_menu::Consensus:
        port.message(consensusBox());
        return true;
    case standings_menu::Winner:
        // The season menu has no such item; false tells the caller that the command was not
        // handled.
        if (!weekly)
            return false;
        port.message(winnerBox());
        return true;
    case standings_menu::Tiebreaker:
        if (!weekly)
            return false;
        // The beep only goes ahead of the message, which is shown either way.
        if (tiebreakerUnavailable())
            port.beep();
        port.message(tiebreakerBox());
        return true;
    case standings_menu::Help:
        showHelpTopic(port, helpTopic());
        return true;
    default:
        return false;
    }
}

} // namespace varno::standings
