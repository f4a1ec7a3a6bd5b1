// SPDX-License-Identifier: MIT
#include "core/kickoff_day.h"

namespace varno {

namespace {

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

} // namespace

int kickoffWeekday(const Kickoff& kickoff) {
    if (!kickoff.known() || kickoff.date < 0)
        return -1;
    int year = kickoff.date / 10000;
    const int month = kickoff.date / 100 % 100;
    const int day = kickoff.date % 100;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return -1;
    // Counted from March, so that a leap day ends the year it belongs to.
    constexpr int monthOffsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3)
        --year;
    return (year + year / 4 - year / 100 + year / 400 + monthOffsets[month - 1] + day) % 7;
}

} // namespace varno
