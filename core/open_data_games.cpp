// SPDX-License-Identifier: MIT
#include "core/open_data_games.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <set>
#include <string>

namespace varno {

namespace {

// Enough of a field to recognise it in a message, however long the field is.
constexpr std::size_t QuotedLength = 20;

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
constexpr std::size_t NeededColumns = GamedayColumn;
constexpr std::string_view RegularSeason = "REG";

std::string quoted(std::string_view field) {
    if (field.size() <= QuotedLength)
        return std::string(field);
    return std::string(field.substr(0, QuotedLength)) + "...";
}

bool parseNumber(std::string_view text, int& value) {
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool digitsOnly(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A fixed number of digits as a number; false for anything else.
bool digitsValue(std::string_view text, std::size_t count, int& value) {
    return text.size() == count && digitsOnly(text) && parseNumber(text, value);
}

// One record of the file: its fields with the quotes taken off, and the line it starts on.
struct Record {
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
        if (rest_.substr(0, ByteOrderMark.size()) == ByteOrderMark)
            rest_.remove_prefix(ByteOrderMark.size());
    }

    bool next(Record& record) {
        while (!rest_.empty() && (rest_.front() == '\n' || rest_.front() == '\r')) {
            line_ += rest_.front() == '\n' ? 1 : 0;
            rest_.remove_prefix(1);
        }
        if (rest_.empty())
            return false;
        record = Record{line_, {}, true};
        std::string field;
        bool inQuotes = false;
        while (!rest_.empty()) {
            const char c = rest_.front();
            rest_.remove_prefix(1);
            if (inQuotes) {
                if (c == '"' && !rest_.empty() && rest_.front() == '"') {
                    field += '"';
                    rest_.remove_prefix(1);
                } else if (c == '"') {
                    inQuotes = false;
                } else {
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
                break;
            } else if (c != '\r') {
                field += c;
            }
        }
        record.fields.push_back(std::move(field));
        record.closed = !inQuotes;
        return true;
    }

private:
    std::string_view rest_;
    int line_ = 1;
};

// Where each column is in a row; empty when the header lacks a needed one.
using ColumnIndex = std::array<std::optional<std::size_t>, ColumnCount>;

ColumnIndex columnsOf(const std::vector<std::string>& header) {
    ColumnIndex index;
    for (std::size_t c = 0; c < ColumnCount; ++c) {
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

// The league's team of a code, taking the aliases the data has used.
TeamId teamOfCode(const League& league, std::string_view code) {
    if (code == "LAR")
        code = "LA";
    else if (code == "WSH")
        code = "WAS";
    return league.teamIdExact(code);
}

// The checks of one row's fields. Each gives up at the first fault, which why() names.
class RowCheck {
public:
    RowCheck(const Record& row, const ColumnIndex& columns) : row_(row), columns_(columns) {}

    const std::string& why() const { return why_; }

    std::string_view field(Column column) const {
        const std::optional<std::size_t> at = columns_[column];
        return at ? std::string_view(row_.fields[*at]) : std::string_view();
    }

    bool team(Column column, const League& league, TeamId& id) {
        const std::string_view code = field(column);
        id = teamOfCode(league, code);
        return id != NoTeam || fail("unknown team " + quoted(code));
    }

    bool result(const CsvGame& game, GameResult& out) {
        std::optional<int> away;
        std::optional<int> home;
        if (!score(AwayScoreColumn, away) || !score(HomeScoreColumn, home))
            return false;
        out = {};
        if (!away && !home)
            return true;
        if (!away || !home)
            return fail(std::string(ColumnNames[away ? HomeScoreColumn : AwayScoreColumn]) +
                        " is empty but " +
                        std::string(ColumnNames[away ? AwayScoreColumn : HomeScoreColumn]) +
                        " is not");
        out.winner = *away == *home ? TieTeam : *away > *home ? game.visitor : game.home;
        out.winPoints = std::int16_t(std::max(*away, *home));
        out.losePoints = std::int16_t(std::min(*away, *home));
        return true;
    }

    // The schedule's spread encoding: the visitor's points, or the home team's with
    // HomeSpreadOffset added; 0 for a pick 'em and for none published.
    bool spread(double& out) {
        std::string_view text = field(SpreadLineColumn);
        out = 0.0;
        if (text.empty())
            return true;
        const bool visitorFavoured = text.front() == '-';
        if (visitorFavoured)
            text.remove_prefix(1);
        const std::size_t point = text.find('.');
        const std::string_view whole = text.substr(0, point);
        const std::string_view fraction =
            point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
        int wholePoints = 0;
        if (whole.empty() || !digitsOnly(whole) || !digitsOnly(fraction) || whole.size() > 2 ||
            !parseNumber(whole, wholePoints))
            return fail("bad spread_line " + quoted(field(SpreadLineColumn)));
        const char tenths = fraction.empty() ? '0' : fraction.front();
        const bool halves = (tenths == '0' || tenths == '5') &&
                            fraction.find_first_not_of('0', 1) == std::string_view::npos;
        const double points = wholePoints + (tenths - '0') / 10.0;
        if (!halves || points > MaxCsvSpread)
            return fail("spread_line " + quoted(field(SpreadLineColumn)) +
                        " is not in whole or half points up to 99.5");
        if (points > 0.0)
            out = visitorFavoured ? points : points + HomeSpreadOffset;
        return true;
    }

    bool kickoff(Kickoff& out) {
        const std::string_view day = field(GamedayColumn);
        const std::string_view time = field(GametimeColumn);
        out = {};
        int year = 0, month = 0, date = 0, hours = 0, minutes = 0;
        if (!day.empty()) {
            if (day.size() != 10 || day[4] != '-' || day[7] != '-' ||
                !digitsValue(day.substr(0, 4), 4, year) ||
                !digitsValue(day.substr(5, 2), 2, month) ||
                !digitsValue(day.substr(8, 2), 2, date) || month < 1 || month > 12 || date < 1 ||
                date > 31)
                return fail("bad gameday " + quoted(day));
            out.date = year * 10000 + month * 100 + date;
        }
        if (!time.empty()) {
            if (time.size() != 5 || time[2] != ':' || !digitsValue(time.substr(0, 2), 2, hours) ||
                !digitsValue(time.substr(3, 2), 2, minutes) || hours > 23 || minutes > 59)
                return fail("bad gametime " + quoted(time));
            out.time = std::int16_t(hours * 100 + minutes);
        }
        return true;
    }

    bool fail(std::string what) {
        why_ = std::move(what);
        return false;
    }

private:
    bool score(Column column, std::optional<int>& points) {
        const std::string_view text = field(column);
        int value = 0;
        if (text.empty())
            return true;
        if (!digitsOnly(text) || !parseNumber(text, value))
            return fail("bad " + std::string(ColumnNames[column]) + " " + quoted(text));
        if (value > MaxCsvScore)
            return fail(std::string(ColumnNames[column]) + " " + quoted(text) + " outside 0.." +
                        std::to_string(MaxCsvScore));
        points = value;
        return true;
    }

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
    const std::size_t width = row.fields.size();
    std::set<int> seasons;
    while (records.next(row)) {
        int season = 0;
        if (row.fields.size() == width && row.fields[*columns[GameTypeColumn]] == RegularSeason &&
            parseNumber(row.fields[*columns[SeasonColumn]], season))
            seasons.insert(season);
    }
    return {seasons.begin(), seasons.end()};
}

SeasonCsvRead readOpenDataSeason(std::string_view csv, int season) {
    SeasonCsvRead read;
    const League& league = leagueNfl();
    read.season.league = &league;
    read.season.withResults = true;
    read.season.withKickoffs = true;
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
        if (check.field(GameTypeColumn) != RegularSeason)
            continue;
        int rowSeason = 0;
        if (!parseNumber(check.field(SeasonColumn), rowSeason)) {
            refuse(row.line, "bad season " + quoted(check.field(SeasonColumn)));
            continue;
        }
        if (rowSeason != season)
            continue;
        CsvGame game;
        game.line = row.line;
        if (!parseNumber(check.field(WeekColumn), game.week)) {
            refuse(row.line, "bad week " + quoted(check.field(WeekColumn)));
            continue;
        }
        if (game.week < 1 || game.week > league.weeksOffered) {
            refuse(row.line, "week " + quoted(check.field(WeekColumn)) + " outside 1.." +
                                 std::to_string(league.weeksOffered));
            continue;
        }
        int& games = read.season.gamesPerWeek[std::size_t(game.week - 1)];
        if (games >= league.slotsPerWeek) {
            refuse(row.line, "week " + std::to_string(game.week) + " has more than " +
                                 std::to_string(league.slotsPerWeek) + " games");
            continue;
        }
        game.slot = games++;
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
    std::stable_sort(read.season.games.begin(), read.season.games.end(),
                     [](const CsvGame& a, const CsvGame& b) { return a.week < b.week; });
    return read;
}

} // namespace varno
