// SPDX-License-Identifier: MIT
#include "core/kickoff_day.h"

#include <gtest/gtest.h>

namespace varno {
namespace {

TEST(KickoffWeekday, DaysOfTheWeekFromTheDateAndNoneWithoutOne) {
    const struct {
        std::int32_t date;
        int weekday;
    } cases[] = {
        {20250904, 4},      // the 2025 season opens on a Thursday
        {20250908, Monday}, // week 1's Monday night
        {20260103, 6},      // week 18's Saturday
        {20260104, Sunday}, // week 18's last game
        {20000229, 2},      // a leap day of a century year
        {19951225, Monday}, // a 1995 Monday, should a date ever be given
        {20240101, Monday}, // January counts in the year before
        {21000301, Monday}, // 2100 is no leap year
        {0, -1},            // not known
        {20250230, -1},     // no such day
        {21000229, -1},     // nor this one
        {20251301, -1},     // nor month
        {-20250908, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kickoffWeekday(Kickoff{c.date, 2015}), c.weekday) << c.date;
}

} // namespace
} // namespace varno
