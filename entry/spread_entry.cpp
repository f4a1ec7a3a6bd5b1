// SPDX-License-Identifier: MIT
#include "entry/spread_entry.h"

#include <cstdio>

namespace varno::entry {

namespace {

// Turns a favourite and a points text into the one stored number and back. A single matcher
// answers both whether a text is complete and whether it may still become so. The row functions
// add or take off the home offset, and the week functions apply them slot by slot.
// readSpreadPoints does not test the picture itself; it stops at the first character it cannot
// use.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Matches as much of "#[#][.][{0,5}]" as the text allows. `complete` tells whether the
// whole text matched with the mandatory digit present.
bool matchPicture(std::string_view text, bool& complete) {
    std::size_t i = 0;
    complete = false;
    if (i == text.size())
        return true; // the first digit is still to come
    if (!isDigit(text[i++]))
        return false;
    if (i < text.size() && isDigit(text[i]))
        ++i;
    // The half-point digit belongs to the point: read literally the picture would also
    // take "100" or "995" (two digits and a trailing 0 or 5), far beyond 99.5.
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (i < text.size() && (text[i] == '0' || text[i] == '5'))
            ++i;
    }
    // Everything after the first digit is optional, so possible and complete differ only for the
    // empty text. "7." already counts as complete, while "7.3" stops at the 3 and fails both.
    complete = i == text.size();
    return complete;
}

} // namespace

bool spreadPointsComplete(std::string_view text) {
    bool complete = false;
    matchPicture(text, complete);
    return complete;
}

bool spreadPointsPossible(std::string_view text) {
    bool complete = false;
    return matchPicture(text, complete);
}

double readSpreadPoints(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    double value = 0.0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        value = value * 10.0 + (text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && isDigit(text[i]); ++i, scale /= 10.0)
            value += (text[i] - '0') * scale;
    }
    return value;
}

std::string formatSpreadPoints(double points) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%3.1f", points);
    return buffer;
}

SpreadRow spreadRowFromStored(double spread) {
    SpreadRow row;
    // The offset is tested first, since a home spread is above zero too: 107.5 becomes home by
    // 7.5, and 7.5 the visitor by 7.5. A stored 0.0 keeps the row's default, Pick 'em.
    if (spread > HomeSpreadOffset) {
        row.favourite = Favourite::Home;
        spread -= HomeSpreadOffset;
    } else if (spread > 0.0) {
        row.favourite = Favourite::Visitor;
    }
    row.points = formatSpreadPoints(spread);
    return row;
}

double encodeSpread(const SpreadRow& row) {
    if (row.favourite == Favourite::PickEm)
        return 0.0;
    const double points = readSpreadPoints(row.points);
    // Zero points get no offset, so a home favourite by 0 is stored as 0.0 and loads again as Pick
    // 'em. With the offset it would be 100, which the strict comparison in spreadRowFromStored
    // takes for a visitor's spread.
    if (row.favourite == Favourite::Home && points != 0.0)
        return points + HomeSpreadOffset;
    return points;
}

std::vector<SpreadRow> loadSpreadRows(const PoolSchedule& schedule, int week) {
    std::vector<SpreadRow> rows;
    const int games = schedule.gamesPerWeek(week);
    for (int slot = 0; slot < games && slot < schedule.league().slotsPerWeek; ++slot)
        rows.push_back(spreadRowFromStored(schedule.game(week, slot).spread()));
    return rows;
}

void storeSpreadRows(PoolSchedule& schedule, int week, const std::vector<SpreadRow>& rows) {
    const auto slots = std::size_t(schedule.league().slotsPerWeek);
    for (std::size_t slot = 0; slot < rows.size() && slot < slots; ++slot)
        schedule.game(week, int(slot)).setSpread(encodeSpread(rows[slot]));
}

} // namespace varno::entry
