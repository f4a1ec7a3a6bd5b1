// SPDX-License-Identifier: MIT
#include "core/last_game.h"

namespace varno {

std::optional<Weekday> weekdayOf(int yyyymmdd) {
    int year = yyyymmdd / 10000;
    const int month = yyyymmdd / 100 % 100, day = yyyymmdd % 100;
    if (yyyymmdd <= 0 || month < 1 || month > 12 || day < 1)
        return std::nullopt;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The leap test adds one day to February alone, so 20240229 passes and 20230229 does not.
    if (day > Days[month - 1] + (month == 2 && leap))
        return std::nullopt;
    // Sakamoto's rule: 0 is Sunday.
    constexpr int Offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before: 20250106 is worked out with 2024, giving
    // 2024 + 506 - 20 + 5 + 0 + 6 = 2521, and 2521 % 7 = 1, a Monday.
    if (month < 3)
        --year;
    return Weekday((year + year / 4 - year / 100 + year / 400 + Offsets[month - 1] + day) % 7);
}

bool isMondayGame(const GameRecord& lastGame) {
    // An unknown date yields an empty optional, which never equals Monday.
    return !lastGame.league().files.seasonAndKickoffs ||
           weekdayOf(lastGame.kickoff().date) == Weekday::Monday;
}

bool lastGameOnMonday(const PoolSchedule& schedule, int week) {
    const GameRecord* last = schedule.lastGame(week);
    return last == nullptr || isMondayGame(*last);
}

} // namespace varno
