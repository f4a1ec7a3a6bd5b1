// SPDX-License-Identifier: MIT
// On which day a week's last game is played: the weekday of a kickoff date, and whether
// the texts may call the tiebreaker game the Monday game, in either league.
#include "core/last_game.h"

#include <gtest/gtest.h>

namespace varno {
namespace {

TEST(Weekday, OfDatesAcrossMonthsLeapYearsAndCenturies) {
    const struct {
        int date;
        std::optional<Weekday> weekday;
    } cases[] = {
        {20250908, Weekday::Monday},   // the first Monday night of 2025
        {20250904, Weekday::Thursday}, // the season's opening game
        {20251127, Weekday::Thursday}, // Thanksgiving
        {20251220, Weekday::Saturday}, // a December Saturday
        {20251225, Weekday::Thursday}, // Christmas
        {20260104, Weekday::Sunday},   // week 18 ends on a Sunday
        {20260105, Weekday::Monday},   // the day after
        {20000229, Weekday::Tuesday},  // a leap day of a year divisible by 400
        {19000301, Weekday::Thursday}, // 1900 had no leap day
        {20240101, Weekday::Monday},   // January, counted in the year before
        {20231231, Weekday::Sunday},   // the last day of a year
        {19951225, Weekday::Monday},   // Christmas 1995
        {0, std::nullopt},             // not known
        {-1, std::nullopt},
        {20251301, std::nullopt}, // no 13th month
        {20250230, std::nullopt}, // no February 30
        {19000229, std::nullopt}, // 1900 was not a leap year
        {20250100, std::nullopt}, // no day 0
        {20250931, std::nullopt}, // September has 30
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(weekdayOf(c.date), c.weekday);
    }
}

// A week whose last game kicks off on the date given (0: none known).
PoolSchedule weekEndingOn(const League& league, int date, int games) {
    PoolSchedule schedule(league);
    schedule.setGamesPerWeek(1, games);
    for (int slot = 0; slot < games; ++slot)
        schedule.game(1, slot).setKickoff({slot + 1 == games ? date : 20250907, 1300});
    return schedule;
}

TEST(LastGame, AMondayGameWhereItsDateIsAMondayAndEveryWeekOf1995) {
    const struct {
        const League& league;
        int date;
        int games;
        bool monday;
    } cases[] = {
        {league1995(), 0, 15, true},        // 1995 games carry no kickoff: Monday night
        {league1995(), 20260104, 15, true}, // nor is one read in a 1995 pool
        {leagueNfl(), 20250908, 16, true},  // Monday
        {leagueNfl(), 20260104, 16, false}, // week 18: Sunday
        {leagueNfl(), 20251220, 14, false}, // Saturday
        {leagueNfl(), 20251127, 13, false}, // Thursday
        {leagueNfl(), 0, 16, false},        // not known: never called Monday
        {leagueNfl(), 20250908, 0, true},   // no games: no game is named
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.league.name) + " " + std::to_string(c.date));
        const PoolSchedule schedule = weekEndingOn(c.league, c.date, c.games);
        EXPECT_EQ(lastGameOnMonday(schedule, 1), c.monday);
        if (c.games > 0) {
            EXPECT_EQ(isMondayGame(*schedule.lastGame(1)), c.monday);
        }
    }
}

} // namespace
} // namespace varno
