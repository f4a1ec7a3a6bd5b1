// SPDX-License-Identifier: MIT
#include "core/schedule_csv.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/csv_fields.h"
#include "core/format_text.h"
#include "core/season_import.h"

namespace varno {

namespace {

// One form of the table: its header, the league whose teams it names, and what it gives
// besides the games. The kickoff columns come last, and only the NFL's forms have them.
struct CsvForm {
    const League* league;
    std::string_view header;
    bool results;
    bool kickoffs;
    std::size_t fields() const {
        return std::size_t(std::count(header.begin(), header.end(), ',')) + 1;
    }
};

const std::vector<CsvForm>& csvForms() {
    static const std::vector<CsvForm> forms = {{&league1995(), GamesCsvHeader, false, false},
                                               {&league1995(), SeasonCsvHeader, true, false},
                                               {&leagueNfl(), NflGamesCsvHeader, false, true},
                                               {&leagueNfl(), NflSeasonCsvHeader, true, true}};
    return forms;
}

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
std::string_view unquotedField(std::string_view s) {
    s = trimmed(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        s = trimmed(s.substr(1, s.size() - 2));
    return s;
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        std::size_t comma = line.find(',');
        fields.push_back(unquotedField(line.substr(0, comma)));
        if (comma == std::string_view::npos)
            return fields;
        line.remove_prefix(comma + 1);
    }
}

std::string gameText(const League& league, const CsvGame& game) {
    return std::string(league.teamText(game.visitor)) + " at " +
           std::string(league.teamText(game.home));
}

bool inGame(TeamId team, const CsvGame& game) {
    return team != NoTeam && (team == game.visitor || team == game.home);
}

// The checks of one line's fields. Each gives up at the first fault, which why() names.
class LineCheck {
public:
    explicit LineCheck(const League& league) : league_(league) {}

    const std::string& why() const { return why_; }

    // NoTeam for an empty field; a text that is no team's abbreviation fails.
    bool team(std::string_view field, TeamId& id) {
        id = field.empty() ? NoTeam : importedTeam(league_, field);
        return field.empty() || id != NoTeam || fail("unknown team " + quotedField(field));
    }

    bool result(const std::vector<std::string_view>& fields, const CsvGame& game, GameResult& out) {
        const std::string_view winnerField = fields[WinnerColumn];
        TeamId winner = TieTeam;
        if (winnerField != league_.teamText(TieTeam) && !team(winnerField, winner))
            return false;
        if (winner != NoTeam && winner != TieTeam && !inGame(winner, game))
            return fail("winner " + quotedField(winnerField) + " is not in the game " +
                        gameText(league_, game));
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
        return won > lost ||
               fail("winner " + std::string(league_.teamText(winner)) + " has fewer points");
    }

    // The stored encoding: the points, with 100 added for a home favourite.
    bool spread(const std::vector<std::string_view>& fields, const CsvGame& game, double& out) {
        const std::string_view favoriteField = fields[FavoriteColumn];
        const std::string_view spreadField = fields[SpreadColumn];
        TeamId favorite = NoTeam;
        if (!team(favoriteField, favorite))
            return false;
        if (favorite != NoTeam && !inGame(favorite, game))
            return fail("favorite " + quotedField(favoriteField) + " is not in the game " +
                        gameText(league_, game));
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

    // Empty fields for an unknown date or time.
    bool kickoff(std::string_view date, std::string_view time, Kickoff& out) {
        return parseKickoff(date, time, "kickoff_date", "kickoff_time", out, why_);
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
        if (!parseWholeNumber(field, value))
            return fail("bad score " + quotedField(field));
        if (value < 0 || value > MaxCsvScore)
            return fail("score " + quotedField(field) + " outside 0.." +
                        std::to_string(MaxCsvScore));
        points = std::int16_t(value);
        return true;
    }

    bool spreadPoints(std::string_view field, double& points) {
        return parseSpreadPoints(field, "spread", points, why_);
    }

    const League& league_;
    std::string why_;
};

class Reader {
public:
    explicit Reader(const League& expected) : expected_(expected) {}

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
        if (!form_)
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
    // The expected league's headers with a space after each comma, which the header may
    // have too: a list box can then break the message into lines.
    std::string headers() const {
        std::string text;
        for (const CsvForm& form : csvForms()) {
            if (form.league != &expected_)
                continue;
            text += text.empty() ? "" : " or ";
            for (const char c : form.header)
                text += c == ',' ? std::string(", ") : std::string(1, c);
        }
        return text;
    }

    void refuse(int line, std::string what) { read_.problems.push_back({line, std::move(what)}); }

    void take(int lineNumber, std::string_view line) {
        const std::vector<std::string_view> fields = fieldsOf(line);
        if (!form_)
            takeHeader(lineNumber, line, fields);
        else
            takeGame(lineNumber, fields);
    }

    // The header says which form, and so which league, the table is.
    void takeHeader(int lineNumber, std::string_view line,
                    const std::vector<std::string_view>& fields) {
        std::string joined;
        for (std::size_t i = 0; i < fields.size(); ++i)
            joined += (i ? "," : "") + std::string(fields[i]);
        const auto& forms = csvForms();
        const auto named = std::find_if(forms.begin(), forms.end(),
                                        [&](const CsvForm& form) { return form.header == joined; });
        if (named != forms.end()) {
            form_ = &*named;
        } else {
            // The lines after a wrong header are still checked, in the expected league's
            // form whose number of fields the first line has (its shorter form otherwise),
            // so that one reading names all that is wrong.
            refuse(lineNumber, "expected the header " + headers() + "; found " +
                                   quotedField(line, 2 * QuotedFieldLength));
            for (const CsvForm& form : forms) {
                if (form.league == &expected_ && (!form_ || form.fields() == fields.size()))
                    form_ = &form;
            }
        }
        read_.season.league = form_->league;
        read_.season.withResults = form_->results;
        read_.season.withKickoffs = form_->kickoffs;
    }

    void takeGame(int lineNumber, const std::vector<std::string_view>& fields) {
        const League& league = *form_->league;
        CsvGame game;
        game.line = lineNumber;
        // The slot is taken before the rest of the line is checked, so that a line refused
        // for anything else still fills its slot and its week shows no gap that is not there.
        LineCheck place(league);
        if (placeOf(league, fields, game, place)) {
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
        const std::size_t expected = form_->fields();
        if (fields.size() != expected) {
            refuse(lineNumber, "expected " + std::to_string(expected) + " fields, found " +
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
        LineCheck check(league);
        if (!check.team(fields[VisitorColumn], game.visitor) ||
            !check.team(fields[HomeColumn], game.home) ||
            (form_->results && (!check.result(fields, game, game.result) ||
                                !check.spread(fields, game, game.spread))) ||
            (form_->kickoffs &&
             !check.kickoff(fields[expected - 2], fields[expected - 1], game.kickoff))) {
            refuse(lineNumber, check.why());
            return;
        }
        read_.season.games.push_back(game);
    }

    // Week and slot of the line; false when they cannot be had.
    static bool placeOf(const League& league, const std::vector<std::string_view>& fields,
                        CsvGame& game, LineCheck& check) {
        const std::string_view week = fields[WeekColumn];
        const std::string_view slot = fields.size() > SlotColumn ? fields[SlotColumn] : "";
        if (!parseWholeNumber(week, game.week))
            return check.fail("bad week number " + quotedField(week));
        if (game.week < 1 || game.week > league.weeksOffered)
            return check.fail("week " + quotedField(week) + " outside 1.." +
                              std::to_string(league.weeksOffered));
        if (!parseWholeNumber(slot, game.slot))
            return check.fail("bad slot number " + quotedField(slot));
        if (game.slot < 0 || game.slot >= league.slotsPerWeek)
            return check.fail("slot " + quotedField(slot) + " outside 0.." +
                              std::to_string(league.slotsPerWeek - 1));
        return true;
    }

    // A week's games fill slots 0, 1, 2, ... without a gap, since the number of games is
    // all the schedule records about which slots are played. A week's gaps are told once,
    // at the first game after them.
    void checkGaps() {
        for (int w = 1; w <= WeeksInFile; ++w) {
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

    const League& expected_;
    SeasonCsvRead read_;
    const CsvForm* form_ = nullptr; // null until the header line
    std::array<std::array<int, MaxSlotsPerWeek>, WeeksInFile> lineOfSlot_{}; // 0 = free
};

std::string_view textOf(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

SeasonCsvRead readSeasonCsv(std::string_view csv, const League& expected) {
    return Reader(expected).read(csv);
}

SeasonCsvRead readSeasonCsv(ByteDevice& device, const League& expected) {
    return readSeasonCsv(textOf(readAll(device)), expected);
}

SeasonCsvRead readSeasonCsvFile(const std::string& path, const League& expected) {
    const std::optional<std::vector<std::uint8_t>> bytes = readWholeFile(path);
    if (!bytes) {
        SeasonCsvRead refused;
        refused.problems.push_back(
            {0, "cannot be read (" + unreadableFileReason(path).value_or("No such file") + ")"});
        return refused;
    }
    return readSeasonCsv(textOf(*bytes), expected);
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
    for (int w = 1; w <= WeeksInFile; ++w)
        schedule.setGamesPerWeek(w, 0);
    applySeason(schedule, season);
    schedule.setSeason(seasonYear);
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
