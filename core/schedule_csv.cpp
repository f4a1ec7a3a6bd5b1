// SPDX-License-Identifier: MIT
#include "core/schedule_csv.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/format_text.h"
#include "core/season_import.h"

namespace varno {

namespace {

constexpr std::size_t GameFields = 4;
constexpr std::size_t SeasonFields = 9;
// Enough of a field to recognise it in a message, however long the field is.
constexpr std::size_t QuotedLength = 20;

enum Column : std::size_t {
    WeekColumn,
    SlotColumn,
    VisitorColumn,
    HomeColumn,
    WinnerColumn,
    VisitorScoreColumn,
    HomeScoreColumn,
    FavoriteColumn,
    SpreadColumn
};

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A spreadsheet may quote any field; the quotes are no part of it.
std::string_view unquoted(std::string_view s) {
    s = trimmed(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        s = trimmed(s.substr(1, s.size() - 2));
    return s;
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        std::size_t comma = line.find(',');
        fields.push_back(unquoted(line.substr(0, comma)));
        if (comma == std::string_view::npos)
            return fields;
        line.remove_prefix(comma + 1);
    }
}

std::string quoted(std::string_view field, std::size_t length = QuotedLength) {
    if (field.size() <= length)
        return std::string(field);
    return std::string(field.substr(0, length)) + "...";
}

bool parseNumber(std::string_view text, int& value) {
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string gameText(const CsvGame& game) {
    return std::string(teamText(game.visitor)) + " at " + std::string(teamText(game.home));
}

bool inGame(TeamId team, const CsvGame& game) {
    return team != NoTeam && (team == game.visitor || team == game.home);
}

bool digitsOnly(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The checks of one line's fields. Each gives up at the first fault, which why() names.
class LineCheck {
public:
    const std::string& why() const { return why_; }

    // NoTeam for an empty field; a text that is no team's abbreviation fails.
    bool team(std::string_view field, TeamId& id) {
        id = field.empty() ? NoTeam : teamIdExact(field);
        return field.empty() || id != NoTeam || fail("unknown team " + quoted(field));
    }

    bool result(const std::vector<std::string_view>& fields, const CsvGame& game, GameResult& out) {
        const std::string_view winnerField = fields[WinnerColumn];
        TeamId winner = TieTeam;
        if (winnerField != teamText(TieTeam) && !team(winnerField, winner))
            return false;
        if (winner != NoTeam && winner != TieTeam && !inGame(winner, game))
            return fail("winner " + quoted(winnerField) + " is not in the game " + gameText(game));
        std::optional<std::int16_t> visitorScore;
        std::optional<std::int16_t> homeScore;
        if (!score(fields[VisitorScoreColumn], visitorScore) ||
            !score(fields[HomeScoreColumn], homeScore))
            return false;
        out = {winner, -1, -1};
        if (!visitorScore && !homeScore)
            return true;
        if (winner == NoTeam)
            return fail("scores without a winner");
        const bool homeWon = winner == game.home && winner != game.visitor;
        const std::optional<std::int16_t> winPoints = homeWon ? homeScore : visitorScore;
        const std::optional<std::int16_t> losePoints = homeWon ? visitorScore : homeScore;
        out.winPoints = winPoints.value_or(-1);
        out.losePoints = losePoints.value_or(-1);
        // A missing score is checked as 0 and kept as none, as the results dialog does
        // with an empty points box: so a winner's points alone are taken, a loser's alone
        // are more than the winner's.
        const int won = winPoints.value_or(0);
        const int lost = losePoints.value_or(0);
        if (winner == TieTeam)
            return won == lost || fail("a tie needs equal scores");
        if (won == lost && winPoints)
            return fail("equal scores need the winner TIE");
        return won > lost || fail("winner " + std::string(teamText(winner)) + " has fewer points");
    }

    // The stored encoding: the points, with 100 added for a home favourite.
    bool spread(const std::vector<std::string_view>& fields, const CsvGame& game, double& out) {
        const std::string_view favoriteField = fields[FavoriteColumn];
        const std::string_view spreadField = fields[SpreadColumn];
        TeamId favorite = NoTeam;
        if (!team(favoriteField, favorite))
            return false;
        if (favorite != NoTeam && !inGame(favorite, game))
            return fail("favorite " + quoted(favoriteField) + " is not in the game " +
                        gameText(game));
        out = 0.0;
        if (spreadField.empty())
            return favorite == NoTeam || fail("favorite without a spread");
        double points = 0.0;
        if (!spreadPoints(spreadField, points))
            return false;
        // 0 is pick 'em, with or without a favourite named, as the spread dialog stores it.
        if (points == 0.0)
            return true;
        if (favorite == NoTeam)
            return fail("spread without a favorite");
        out = favorite == game.visitor ? points : points + HomeSpreadOffset;
        return true;
    }

    bool fail(std::string what) {
        why_ = std::move(what);
        return false;
    }

private:
    // Nothing for an empty field.
    bool score(std::string_view field, std::optional<std::int16_t>& points) {
        int value = 0;
        if (field.empty())
            return true;
        if (!parseNumber(field, value))
            return fail("bad score " + quoted(field));
        if (value < 0 || value > MaxCsvScore)
            return fail("score " + quoted(field) + " outside 0.." + std::to_string(MaxCsvScore));
        points = std::int16_t(value);
        return true;
    }

    // The points as the spread dialog's box takes them: whole points, optionally a point
    // and a 0 or 5 (zeros after that change nothing).
    bool spreadPoints(std::string_view field, double& points) {
        const std::size_t point = field.find('.');
        std::string_view whole = field.substr(0, point);
        const std::string_view fraction =
            point == std::string_view::npos ? std::string_view() : field.substr(point + 1);
        if (whole.empty() || !digitsOnly(whole) || !digitsOnly(fraction))
            return fail("bad spread " + quoted(field));
        while (whole.size() > 1 && whole.front() == '0')
            whole.remove_prefix(1);
        const char tenths = fraction.empty() ? '0' : fraction.front();
        int wholePoints = 0;
        if (whole.size() > 2 || !parseNumber(whole, wholePoints) ||
            wholePoints + (tenths - '0') / 10.0 > MaxCsvSpread)
            return fail("spread " + quoted(field) + " outside 0..99.5");
        const bool halves = (tenths == '0' || tenths == '5') &&
                            fraction.find_first_not_of('0', 1) == std::string_view::npos;
        if (!halves)
            return fail("spread " + quoted(field) + " is not in whole or half points");
        points = wholePoints + (tenths - '0') / 10.0;
        return true;
    }

    std::string why_;
};

class Reader {
public:
    SeasonCsvRead read(std::string_view csv) {
        // A spreadsheet's UTF-8 mark before the header says nothing about the games.
        constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
        if (csv.substr(0, ByteOrderMark.size()) == ByteOrderMark)
            csv.remove_prefix(ByteOrderMark.size());
        int lineNumber = 0;
        while (!csv.empty()) {
            const std::size_t end = csv.find('\n');
            const std::string_view line = trimmed(csv.substr(0, end));
            csv.remove_prefix(end == std::string_view::npos ? csv.size() : end + 1);
            ++lineNumber;
            if (!line.empty())
                take(lineNumber, line);
        }
        if (fields_ == 0)
            refuse(1, "no header: expected " + headers());
        checkGaps();
        std::stable_sort(read_.problems.begin(), read_.problems.end(),
                         [](const CsvProblem& a, const CsvProblem& b) { return a.line < b.line; });
        std::sort(read_.season.games.begin(), read_.season.games.end(),
                  [](const CsvGame& a, const CsvGame& b) {
                      return a.week != b.week ? a.week < b.week : a.slot < b.slot;
                  });
        return std::move(read_);
    }

private:
    // The two headers with a space after each comma, which the header may have too: a
    // list box can then break the message into lines.
    static std::string headers() {
        std::string text;
        for (const std::string_view header : {GamesCsvHeader, SeasonCsvHeader}) {
            text += text.empty() ? "" : " or ";
            for (const char c : header)
                text += c == ',' ? std::string(", ") : std::string(1, c);
        }
        return text;
    }

    void refuse(int line, std::string what) { read_.problems.push_back({line, std::move(what)}); }

    void take(int lineNumber, std::string_view line) {
        const std::vector<std::string_view> fields = fieldsOf(line);
        if (fields_ == 0)
            takeHeader(lineNumber, line, fields);
        else
            takeGame(lineNumber, fields);
    }

    void takeHeader(int lineNumber, std::string_view line,
                    const std::vector<std::string_view>& fields) {
        std::string joined;
        for (std::size_t i = 0; i < fields.size(); ++i)
            joined += (i ? "," : "") + std::string(fields[i]);
        if (joined == SeasonCsvHeader) {
            fields_ = SeasonFields;
        } else if (joined == GamesCsvHeader) {
            fields_ = GameFields;
        } else {
            // The lines after a wrong header are still checked, in the form whose number
            // of fields the first line has, so that one reading names all that is wrong.
            refuse(lineNumber, "expected the header " + headers() + "; found " +
                                   quoted(line, 2 * QuotedLength));
            fields_ = fields.size() == SeasonFields ? SeasonFields : GameFields;
        }
        read_.season.withResults = fields_ == SeasonFields;
    }

    void takeGame(int lineNumber, const std::vector<std::string_view>& fields) {
        CsvGame game;
        game.line = lineNumber;
        // The slot is taken before the rest of the line is checked, so that a line refused
        // for anything else still fills its slot and its week shows no gap that is not there.
        LineCheck place;
        if (placeOf(fields, game, place)) {
            int& taken = lineOfSlot_[std::size_t(game.week - 1)][std::size_t(game.slot)];
            if (taken != 0) {
                place.fail("week " + std::to_string(game.week) + " slot " +
                           std::to_string(game.slot) + " already given on line " +
                           std::to_string(taken));
            } else {
                taken = lineNumber;
                ++read_.season.gamesPerWeek[std::size_t(game.week - 1)];
            }
        }
        if (fields.size() != fields_) {
            refuse(lineNumber, "expected " + std::to_string(fields_) + " fields, found " +
                                   std::to_string(fields.size()));
            return;
        }
        if (!place.why().empty()) {
            refuse(lineNumber, place.why());
            return;
        }
        // Names are compared up to a NUL, so "MIN" followed by one would pass for MIN.
        if (std::any_of(fields.begin(), fields.end(), [](std::string_view field) {
                return field.find('\0') != std::string_view::npos;
            })) {
            refuse(lineNumber, "a NUL byte in the line");
            return;
        }
        LineCheck check;
        if (!check.team(fields[VisitorColumn], game.visitor) ||
            !check.team(fields[HomeColumn], game.home) ||
            (fields_ == SeasonFields && (!check.result(fields, game, game.result) ||
                                         !check.spread(fields, game, game.spread)))) {
            refuse(lineNumber, check.why());
            return;
        }
        read_.season.games.push_back(game);
    }

    // Week and slot of the line; false when they cannot be had.
    static bool placeOf(const std::vector<std::string_view>& fields, CsvGame& game,
                        LineCheck& check) {
        const std::string_view week = fields[WeekColumn];
        const std::string_view slot = fields.size() > SlotColumn ? fields[SlotColumn] : "";
        if (!parseNumber(week, game.week))
            return check.fail("bad week number " + quoted(week));
        if (game.week < 1 || game.week > WeeksOffered)
            return check.fail("week " + quoted(week) + " outside 1.." +
                              std::to_string(WeeksOffered));
        if (!parseNumber(slot, game.slot))
            return check.fail("bad slot number " + quoted(slot));
        if (game.slot < 0 || game.slot >= SlotsPerWeek)
            return check.fail("slot " + quoted(slot) + " outside 0.." +
                              std::to_string(SlotsPerWeek - 1));
        return true;
    }

    // A week's games fill slots 0, 1, 2, ... without a gap, since the number of games is
    // all the schedule records about which slots are played. A week's gaps are told once,
    // at the first game after them.
    void checkGaps() {
        for (int w = 1; w <= WeeksOffered; ++w) {
            const auto& lines = lineOfSlot_[std::size_t(w - 1)];
            const int games = read_.season.gamesPerWeek[std::size_t(w - 1)];
            std::string missing;
            int count = 0;
            int lineAfterGap = 0;
            for (int slot = 0, seen = 0; seen < games; ++slot) {
                if (const int line = lines[std::size_t(slot)]; line == 0) {
                    missing += (count++ == 0 ? "" : ", ") + std::to_string(slot);
                } else {
                    ++seen;
                    if (count > 0 && lineAfterGap == 0)
                        lineAfterGap = line;
                }
            }
            if (count > 0)
                refuse(lineAfterGap, formatText("week %d has no game in slot%s %s", w,
                                                count == 1 ? "" : "s", missing.c_str()));
        }
    }

    SeasonCsvRead read_;
    std::size_t fields_ = 0; // 0 until the header line
    std::array<std::array<int, SlotsPerWeek>, WeeksOffered> lineOfSlot_{}; // 0 = free
};

std::string_view textOf(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

SeasonCsvRead readSeasonCsv(std::string_view csv) {
    return Reader().read(csv);
}

SeasonCsvRead readSeasonCsv(ByteDevice& device) {
    return readSeasonCsv(textOf(readAll(device)));
}

SeasonCsvRead readSeasonCsvFile(const std::string& path) {
    const std::optional<std::vector<std::uint8_t>> bytes = readWholeFile(path);
    if (!bytes) {
        SeasonCsvRead refused;
        refused.problems.push_back(
            {0, "cannot be read (" + unreadableFileReason(path).value_or("No such file") + ")"});
        return refused;
    }
    return readSeasonCsv(textOf(*bytes));
}

namespace {

bool built(SeasonCsvRead read, PoolSchedule& schedule, std::vector<CsvProblem>& problems) {
    problems = std::move(read.problems);
    return problems.empty() &&
           scheduleFromSeason(read.season, read.season.league->defaultSeason, schedule);
}

bool builtOrFirstProblem(SeasonCsvRead read, PoolSchedule& schedule, CsvProblem& problem) {
    std::vector<CsvProblem> problems;
    if (built(std::move(read), schedule, problems))
        return true;
    problem = problems.front();
    return false;
}

} // namespace

bool scheduleFromSeason(const SeasonCsv& season, int seasonYear, PoolSchedule& out) {
    const League& league = *season.league;
    for (const CsvGame& game : season.games) {
        if (game.week < 1 || game.week > league.weeksOffered || game.slot < 0 ||
            game.slot >= league.slotsPerWeek)
            return false;
    }
    PoolSchedule schedule(league);
    schedule.setSeason(seasonYear);
    for (int w = 1; w <= WeeksInFile; ++w)
        schedule.setGamesPerWeek(w, 0);
    applySeason(schedule, season);
    schedule.ScheduleDirty = false;
    out = std::move(schedule);
    return true;
}

bool scheduleFromCsv(std::string_view csv, PoolSchedule& schedule,
                     std::vector<CsvProblem>& problems) {
    return built(readSeasonCsv(csv), schedule, problems);
}

bool scheduleFromCsvFile(const std::string& path, PoolSchedule& schedule,
                         std::vector<CsvProblem>& problems) {
    return built(readSeasonCsvFile(path), schedule, problems);
}

bool scheduleFromCsv(std::string_view csv, PoolSchedule& schedule, CsvProblem& problem) {
    return builtOrFirstProblem(readSeasonCsv(csv), schedule, problem);
}

bool scheduleFromCsvFile(const std::string& path, PoolSchedule& schedule, CsvProblem& problem) {
    return builtOrFirstProblem(readSeasonCsvFile(path), schedule, problem);
}

} // namespace varno
