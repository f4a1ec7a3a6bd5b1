// SPDX-License-Identifier: MIT
#include "core/csv_fields.h"

#include <algorithm>
#include <charconv>

#include "core/format_text.h"
#include "core/schedule_csv.h"

namespace varno {

namespace {

// A fixed number of digits as a number.
bool digitsValue(std::string_view text, std::size_t count, int& value) {
    // parseWholeNumber accepts a leading minus, so the digit check is what refuses "-4" as a
    // two-character hour.
    return text.size() == count && digitsOnly(text) && parseWholeNumber(text, value);
}

} // namespace

std::string quotedField(std::string_view field, std::size_t length) {
    if (field.size() <= length)
        return std::string(field);
    // The dots come on top of the length: a field of 21 characters is shown as 20 and "...", 23 in
    // all.
    return std::string(field.substr(0, length)) + "...";
}

bool parseWholeNumber(std::string_view text, int& value) {
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first foreign character, so "12x" fails only because the end is not
    // reached; `value` may already hold 12 then, so it is not to be used after false. A number too
    // large for an int fails through ec.
    return ec == std::errc() && end == text.data() + text.size();
}

bool digitsOnly(std::string_view text) {
    // True for empty text, which lets a spread without a fraction pass; callers that need a digit
    // must test for empty themselves.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Checks form, then range, then half points, so the message names the first rule broken: "2x" is
// bad, "120.3" is outside the range, "2.3" is not in half points. `points` is set only on success.
bool parseSpreadPoints(std::string_view field, std::string_view name, double& points,
                       std::string& why, std::string_view shown) {
    const std::string named = std::string(name) + " " + quotedField(shown.empty() ? field : shown);
    const std::size_t point = field.find('.');
    std::string_view whole = field.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : field.substr(point + 1);
    if (whole.empty() || !digitsOnly(whole) || !digitsOnly(fraction)) {
        why = "bad " + named;
        return false;
    }
    // Leading zeros go before the length test below, so "007" counts as 7; the last digit stays,
    // so "000" is still 0.
    while (whole.size() > 1 && whole.front() == '0')
        whole.remove_prefix(1);
    const char tenths = fraction.empty() ? '0' : fraction.front();
    int wholePoints = 0;
    // The length test comes first and keeps a long run of digits from being parsed at all.
    if (whole.size() > 2 || !parseWholeNumber(whole, wholePoints) ||
        wholePoints + (tenths - '0') / 10.0 > MaxCsvSpread) {
        why = named + " outside 0..99.5";
        return false;
    }
    // "4.50" passes, while "4.05" fails on its second digit although its tenths are 0. With no
    // fraction the search starts past the end and finds nothing, so "4" and "4." pass.
    const bool halves = (tenths == '0' || tenths == '5') &&
                        fraction.find_first_not_of('0', 1) == std::string_view::npos;
    if (!halves) {
        why = named + " is not in whole or half points";
        return false;
    }
    points = wholePoints + (tenths - '0') / 10.0;
    return true;
}

bool parseKickoffDate(std::string_view text, std::int32_t& date) {
    int year = 0, month = 0, day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
        !digitsValue(text.substr(0, 4), 4, year) || !digitsValue(text.substr(5, 2), 2, month) ||
        !digitsValue(text.substr(8, 2), 2, day) || year < 1 || month < 1 || month > 12 || day < 1 ||
        day > 31)
        return false;
    // A year of at least 1 keeps this above 0, the value that stands for an unknown date.
    date = year * 10000 + month * 100 + day;
    return true;
}

bool parseKickoffTime(std::string_view text, std::int16_t& time) {
    int hours = 0, minutes = 0;
    if (text.size() != 5 || text[2] != ':' || !digitsValue(text.substr(0, 2), 2, hours) ||
        !digitsValue(text.substr(3, 2), 2, minutes) || hours > 23 || minutes > 59)
        return false;
    time = std::int16_t(hours * 100 + minutes);
    return true;
}

bool parseKickoff(std::string_view date, std::string_view time, std::string_view dateName,
                  std::string_view timeName, Kickoff& out, std::string& why) {
    // An empty field keeps the default of a fresh Kickoff. When the time is bad the date is
    // already filled in, so `out` counts only after true.
    out = {};
    if (!date.empty() && !parseKickoffDate(date, out.date)) {
        why = "bad " + std::string(dateName) + " " + quotedField(date);
        return false;
    }
    if (!time.empty() && !parseKickoffTime(time, out.time)) {
        why = "bad " + std::string(timeName) + " " + quotedField(time);
        return false;
    }
    return true;
}

std::string kickoffDateText(std::int32_t date) {
    if (date <= 0)
        return {};
    return formatText("%04d-%02d-%02d", date / 10000, date / 100 % 100, date % 100);
}

std::string kickoffTimeText(std::int16_t time) {
    // 0 is midnight and gives "00:00", so only negative values can mean unknown.
    if (time < 0)
        return {};
    return formatText("%02d:%02d", time / 100, time % 100);
}

TeamId importedTeam(const League& league, std::string_view code) {
    // Aliases are tried before the league's own codes, and the first match decides, even when its
    // target is no team.
    for (const auto& [alias, own] : league.importAliases)
        if (code == alias)
            return league.teamIdExact(own);
    return league.teamIdExact(code);
}

} // namespace varno
