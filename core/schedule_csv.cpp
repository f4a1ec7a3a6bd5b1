#include "core/schedule_csv.h"

#include "core/byte_device.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace varno {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        std::size_t comma = line.find(',');
        fields.push_back(trimmed(line.substr(0, comma)));
        if (comma == std::string_view::npos)
            return fields;
        line.remove_prefix(comma + 1);
    }
}

bool parseNumber(std::string_view text, int& value) {
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

struct Row {
    int line;
    int week;
    int slot;
    TeamId visitor;
    TeamId home;
};

} // namespace

bool scheduleFromCsv(std::string_view csv, PoolSchedule& schedule, CsvProblem& problem) {
    auto refuse = [&](int line, std::string what) {
        problem.line = line;
        problem.what = std::move(what);
        return false;
    };

    std::vector<Row> rows;
    std::array<std::array<int, SlotsPerWeek>, WeeksOffered> lineOfSlot{}; // 0 = free
    bool sawHeader = false;
    int lineNumber = 0;
    while (!csv.empty()) {
        std::size_t end = csv.find('\n');
        std::string_view line = trimmed(csv.substr(0, end));
        csv.remove_prefix(end == std::string_view::npos ? csv.size() : end + 1);
        ++lineNumber;
        if (line.empty())
            continue;
        if (!sawHeader) {
            if (line != "week,slot,visitor,home")
                return refuse(lineNumber, "expected the header week,slot,visitor,home");
            sawHeader = true;
            continue;
        }
        std::vector<std::string_view> fields = fieldsOf(line);
        if (fields.size() != 4)
            return refuse(lineNumber, "expected 4 fields, found " + std::to_string(fields.size()));
        Row row{lineNumber, 0, 0, NoTeam, NoTeam};
        if (!parseNumber(fields[0], row.week))
            return refuse(lineNumber, "bad week number " + std::string(fields[0]));
        if (row.week < 1 || row.week > WeeksOffered)
            return refuse(lineNumber, "week " + std::to_string(row.week) + " outside 1..17");
        if (!parseNumber(fields[1], row.slot))
            return refuse(lineNumber, "bad slot number " + std::string(fields[1]));
        if (row.slot < 0 || row.slot >= SlotsPerWeek)
            return refuse(lineNumber, "slot " + std::to_string(row.slot) + " outside 0..14");
        row.visitor = teamIdExact(fields[2]);
        if (row.visitor == NoTeam)
            return refuse(lineNumber, "unknown team " + std::string(fields[2]));
        row.home = teamIdExact(fields[3]);
        if (row.home == NoTeam)
            return refuse(lineNumber, "unknown team " + std::string(fields[3]));
        int& taken = lineOfSlot[std::size_t(row.week - 1)][std::size_t(row.slot)];
        if (taken != 0)
            return refuse(lineNumber, "week " + std::to_string(row.week) + " slot " +
                                          std::to_string(row.slot) + " already given on line " +
                                          std::to_string(taken));
        taken = lineNumber;
        rows.push_back(row);
    }
    if (!sawHeader)
        return refuse(lineNumber == 0 ? 1 : lineNumber, "no header week,slot,visitor,home");

    // Each week's games must fill slots 0, 1, 2, ... without a gap, since the number of
    // games is all the schedule records about which slots are played.
    std::array<int, WeeksOffered> games{};
    for (const Row& row : rows)
        ++games[std::size_t(row.week - 1)];
    for (const Row& row : rows) {
        if (row.slot >= games[std::size_t(row.week - 1)])
            return refuse(row.line, "week " + std::to_string(row.week) + " has " +
                                        std::to_string(games[std::size_t(row.week - 1)]) +
                                        " games, so slot " + std::to_string(row.slot) +
                                        " leaves a gap");
    }

    PoolSchedule built;
    for (const Row& row : rows) {
        GameRecord& game = built.game(row.week, row.slot);
        game.setVisitor(row.visitor);
        game.setHome(row.home);
    }
    for (int w = 1; w <= WeeksOffered; ++w)
        built.setGamesPerWeek(w, games[std::size_t(w - 1)]);
    schedule = std::move(built);
    return true;
}

bool scheduleFromCsvFile(const std::string& path, PoolSchedule& schedule, CsvProblem& problem) {
    const std::optional<std::vector<std::uint8_t>> bytes = readWholeFile(path);
    if (!bytes) {
        problem = {0, "cannot be read"};
        return false;
    }
    return scheduleFromCsv(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), schedule,
        problem);
}

} // namespace varno
