// SPDX-License-Identifier: MIT
#include "core/open_data_games.h"

#include "core/csv_fields.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>

namespace varno {

namespace {

// Turns the rows of a CSV table of games into the regular-season games of one season, or lists why
// rows were refused. Records cuts the text into records, readHeader finds the columns by name, and
// RowCheck converts the fields of a row and keeps the text of its first fault. openDataSeasons and
// readOpenDataSeason both take the header first, since its width and column positions are what
// later rows are measured by. A fault does not stop the reading: problems pile up beside the games
// that were accepted.
enum Column : std::size_t {
    SeasonColumn,
    GameTypeColumn,
    WeekColumn,
    AwayTeamColumn,
    HomeTeamColumn,
    AwayScoreColumn,
    HomeScoreColumn,
    SpreadLineColumn,
    GamedayColumn,
    GametimeColumn,
    ColumnCount
};
// The header's names; the kickoff's two are not needed to take the file.
constexpr std::array<std::string_view, ColumnCount> ColumnNames = {
    "season",     "game_type",  "week",        "away_team", "home_team",
    "away_score", "home_score", "spread_line", "gameday",   "gametime"};
// Works through the order of Column: the eight entries before GamedayColumn are required, those
// from it on are optional. A new required column has to go before it, with its name at the same
// place in ColumnNames.
constexpr std::size_t NeededColumns = GamedayColumn;
constexpr std::string_view RegularSeason = "REG";

// One record of the file: its fields with the quotes taken off, and the line it starts on.
struct Record {
    // Counted from 1 by Records; 0 means no record was read into it.
    int line = 0;
    std::vector<std::string> fields;
    bool closed = true; // false: a quoted field runs to the end of the file
};

// The records one at a time. A quoted field may hold commas, doubled quotes and line
// ends; blank lines are skipped.
class Records {
public:
    explicit Records(std::string_view csv) : rest_(csv) {
        constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
        // Left in place, the mark would become part of the first header name, which would then
        // match no column.
        if (rest_.substr(0, ByteOrderMark.size()) == ByteOrderMark)
            rest_.remove_prefix(ByteOrderMark.size());
    }

    // Takes one record off the front of the text, false once nothing but blank lines is left. The
    // text a,"b ""c""", gives three fields: a, then b "c", then an empty one.
    bool next(Record& record) {
        while (!rest_.empty() && (rest_.front() == '\n' || rest_.front() == '\r')) {
            // Only the line feed counts, so a CR LF pair is one line.
            line_ += rest_.front() == '\n' ? 1 : 0;
            rest_.remove_prefix(1);
        }
        if (rest_.empty())
            return false;
        // Stores the line number before the record's own line ends are counted, and clears what
        // the caller's record held from the previous call.
        record = Record{line_, {}, true};
        std::string field;
        bool inQuotes = false;
        while (!rest_.empty()) {
            const char c = rest_.front();
            rest_.remove_prefix(1);
            if (inQuotes) {
                // Inside quotes a pair stands for one quote character; a single one ends the
                // quoted part. The pair has to be tested first, or it would close the field.
                if (c == '"' && !rest_.empty() && rest_.front() == '"') {
                    field += '"';
                    rest_.remove_prefix(1);
                } else if (c == '"') {
                    inQuotes = false;
                } else {
                    // Line ends inside a quoted field count too, so the numbers reported for later
                    // records still match the file.
                    line_ += c == '\n' ? 1 : 0;
                    field += c;
                }
            } else if (c == '"') {
                inQuotes = true;
            } else if (c == ',') {
                record.fields.push_back(std::move(field));
                field.clear();
            } else if (c == '\n') {
                ++line_;
                // Only a line feed outside quotes ends a record; a carriage return there is
                // dropped, while one inside quotes is kept as text.
                break;
            } else if (c != '\r') {
                field += c;
            }
        }
        // The last field has no comma after it, so it is added here: a record with n separating
        // commas has n + 1 fields.
        record.fields.push_back(std::move(field));
        record.closed = !inQuotes;
        return true;
    }

private:
    // A view into the caller's text, which must outlive this object.
    std::string_view rest_;
    int line_ = 1;
};

// Where each column is in a row; empty when the header lacks a needed one.
using ColumnIndex = std::array<std::optional<std::size_t>, ColumnCount>;

ColumnIndex columnsOf(const std::vector<std::string>& header) {
    ColumnIndex index;
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        // If the header repeats a name, the first occurrence is used.
        const auto found = std::find(header.begin(), header.end(), ColumnNames[c]);
        if (found != header.end())
            index[c] = std::size_t(found - header.begin());
    }
    return index;
}

bool namesNeededColumns(const ColumnIndex& index) {
    return std::all_of(index.begin(), index.begin() + NeededColumns,
                       [](const std::optional<std::size_t>& c) { return c.has_value(); });
}

std::string neededColumnsText() {
    std::string text;
    for (std::size_t c = 0; c < NeededColumns; ++c)
        text += (c ? ", " : "") + std::string(ColumnNames[c]);
    return text;
}

// The checks of one row's fields. Each gives up at the first fault, which why() names.
class RowCheck {
public:
    RowCheck(const Record& row, const ColumnIndex& columns) : row_(row), columns_(columns) {}

    const std::string& why() const { return why_; }

    // The row must be as wide as the header, because positions found there index the row directly;
    // callers compare the widths first. A column the header lacks reads as empty text.
    std::string_view field(Column column) const {
        const std::optional<std::size_t> at = columns_[column];
        return at ? std::string_view(row_.fields[*at]) : std::string_view();
    }

    bool team(Column column, const League& league, TeamId& id) {
        const std::string_view code = field(column);
        id = importedTeam(league, code);
        return id != NoTeam || fail("unknown team " + quotedField(code));
    }

    // Compares the scores and names the winner by the ids in game, so both team() calls must have
    // filled those in before.
    bool result(const CsvGame& game, GameResult& out) {
        std::optional<int> away;
        std::optional<int> home;
        if (!score(AwayScoreColumn, away) || !score(HomeScoreColumn, home))
            return false;
        out = {};
        // Two empty scores mean a game without a result, which is accepted and left at the
        // default; one empty score alone is a fault.
        if (!away && !home)
            return true;
        if (!away || !home)
            return fail(std::string(ColumnNames[away ? HomeScoreColumn : AwayScoreColumn]) +
                        " is empty but " +
                        std::string(ColumnNames[away ? AwayScoreColumn : HomeScoreColumn]) +
                        " is not");
        // Away 24, home 17 gives the visitor as winner with 24 and 17 points; 20 to 20 gives
        // TieTeam with 20 in both.
        out.winner = *away == *home ? TieTeam : *away > *home ? game.visitor : game.home;
        out.winPoints = std::int16_t(std::max(*away, *home));
        out.losePoints = std::int16_t(std::min(*away, *home));
        return true;
    }

    // The schedule's spread encoding: the visitor's points, or the home team's with
    // HomeSpreadOffset added; 0 for a pick 'em and for none published.
    bool spread(double& out) {
        const std::string_view line = field(SpreadLineColumn);
        std::string_view text = line;
        out = 0.0;
        if (text.empty())
            return true;
        // The sign says who is favoured and is cut off before parsing; line keeps it for the
        // message. So -3.5 is stored as 3.5 for the visitor, and 3.5 as 3.5 + HomeSpreadOffset for
        // the home team.
        const bool visitorFavoured = text.front() == '-';
        if (visitorFavoured)
            text.remove_prefix(1);
        double points = 0.0;
        if (!parseSpreadPoints(text, ColumnNames[SpreadLineColumn], points, why_, line))
            return false;
        // Zero must not get the offset, or an even game would look like one with the home team
        // favoured.
        if (points > 0.0)
            out = visitorFavoured ? points : points + HomeSpreadOffset;
        return true;
    }

    bool kickoff(Kickoff& out) {
        return parseKickoff(field(GamedayColumn), field(GametimeColumn), ColumnNames[GamedayColumn],
                            ColumnNames[GametimeColumn], out, why_);
    }

    bool fail(std::string what) {
        why_ = std::move(what);
        return false;
    }

private:
    bool score(Column column, std::optional<int>& points) {
        const std::string_view text = field(column);
        int value = 0;
        // Empty text succeeds and leaves points unset, which is how result() tells a missing score
        // from a score of 0.
        if (text.empty())
            return true;
        if (!digitsOnly(text) || !parseWholeNumber(text, value))
            return fail("bad " + std::string(ColumnNames[column]) + " " + quotedField(text));
        if (value > MaxCsvScore)
            return fail(std::string(ColumnNames[column]) + " " + quotedField(text) +
                        " outside 0.." + std::to_string(MaxCsvScore));
        points = value;
        return true;
    }

    // Both are references, so the row and the column index must outlive the check;
    // readOpenDataSeason makes a new one for each row it examines.
    const Record& row_;
    const ColumnIndex& columns_;
    std::string why_;
};

// The header's columns; false when the file has no header naming the needed ones.
bool readHeader(Records& records, Record& header, ColumnIndex& columns) {
    if (!records.next(header))
        return false;
    columns = columnsOf(header.fields);
    return namesNeededColumns(columns);
}

} // namespace

bool isOpenDataGames(std::string_view csv) {
    Records records(csv);
    Record header;
    ColumnIndex columns;
    return readHeader(records, header, columns);
}

std::vector<int> openDataSeasons(std::string_view csv) {
    Records records(csv);
    Record row;
    ColumnIndex columns;
    if (!readHeader(records, row, columns))
        return {};
    // Taken now because the loop reuses row, which overwrites the header.
    const std::size_t width = row.fields.size();
    std::set<int> seasons;
    while (records.next(row)) {
        int season = 0;
        // The width test comes first, since it keeps the two lookups after it inside the row. Rows
        // that fail any test are passed over silently here.
        if (row.fields.size() == width && row.fields[*columns[GameTypeColumn]] == RegularSeason &&
            parseWholeNumber(row.fields[*columns[SeasonColumn]], season))
            seasons.insert(season);
    }
    // The set has dropped repeats and sorted the years, so the result is in ascending order.
    return {seasons.begin(), seasons.end()};
}

SeasonCsvRead readOpenDataSeason(std::string_view csv, int season) {
    SeasonCsvRead read;
    const League& league = leagueNfl();
    read.season.league = &league;
    read.season.withResults = true;
    read.season.withKickoffs = true;
    read.season.year = season;
    const auto refuse = [&](int line, std::string what) {
        read.problems.push_back({line, std::move(what)});
    };

    Records records(csv);
    Record row;
    ColumnIndex columns;
    if (!readHeader(records, row, columns)) {
        refuse(row.line ? row.line : 1,
               "expected the open NFL data's header naming " + neededColumnsText());
        return read;
    }
    const std::size_t width = row.fields.size();
    while (records.next(row)) {
        // Tested before the width: the open quote has swallowed the rest of the text, so a wrong
        // field count would only be a consequence.
        if (!row.closed) {
            refuse(row.line, "a quoted field without its closing quote");
            continue;
        }
        if (row.fields.size() != width) {
            refuse(row.line, "expected " + std::to_string(width) + " fields, found " +
                                 std::to_string(row.fields.size()));
            continue;
        }
        RowCheck check(row, columns);
        // Other kinds of game are left out before their season is parsed, so a bad value there is
        // not reported.
        if (check.field(GameTypeColumn) != RegularSeason)
            continue;
        int rowSeason = 0;
        if (!parseWholeNumber(check.field(SeasonColumn), rowSeason)) {
            refuse(row.line, "bad season " + quotedField(check.field(SeasonColumn)));
            continue;
        }
        // Rows of other seasons stop here; their weeks, teams and scores are never looked at.
        if (rowSeason != season)
            continue;
        CsvGame game;
        game.line = row.line;
        if (!parseWholeNumber(check.field(WeekColumn), game.week)) {
            refuse(row.line, "bad week " + quotedField(check.field(WeekColumn)));
            continue;
        }
        // Must come before the next step, which uses week - 1 as an index: week 1 counts in
        // element 0.
        if (game.week < 1 || game.week > league.weeksOffered) {
            refuse(row.line, "week " + quotedField(check.field(WeekColumn)) + " outside 1.." +
                                 std::to_string(league.weeksOffered));
            continue;
        }
        int& games = read.season.gamesPerWeek[std::size_t(game.week - 1)];
        if (games >= league.slotsPerWeek) {
            refuse(row.line, "week " + std::to_string(game.week) + " has more than " +
                                 std::to_string(league.slotsPerWeek) + " games");
            continue;
        }
        // The slot is the number of games counted so far, so a week's first game gets 0. Counting
        // through the reference updates the season itself, and a row refused below still keeps its
        // slot.
        game.slot = games++;
        // The order matters: result() needs both teams, and the chain stops at the first failure,
        // so why() holds that one reason.
        if (!check.team(AwayTeamColumn, league, game.visitor) ||
            !check.team(HomeTeamColumn, league, game.home) || !check.result(game, game.result) ||
            !check.spread(game.spread) || !check.kickoff(game.kickoff)) {
            refuse(row.line, check.why());
            continue;
        }
        read.season.games.push_back(game);
    }
    if (read.problems.empty() && read.season.games.empty())
        refuse(0, "holds no regular-season games of " + std::to_string(season));
    // Rows may come in any week order. A stable sort keeps the file's order within a week, and
    // with it ascending slots.
    std::stable_sort(read.season.games.begin(), read.season.games.end(),
                     [](const CsvGame& a, const CsvGame& b) { return a.week < b.week; });
    return read;
}

} // namespace varno
