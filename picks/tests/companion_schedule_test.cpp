// SPDX-License-Identifier: MIT
#include "picks/companion_schedule.h"

#include <gtest/gtest.h>

#include "picks/tests/season_1995.h"

namespace varno::picks {
namespace {

std::string_view bytesOf(const CompanionTable& table, std::size_t size = CompanionTableSize) {
    return {reinterpret_cast<const char*>(table.data()), size};
}

TEST(CompanionTable, The1995SeasonInTheCompanionsOrder) {
    const CompanionTable table = testing::companionTable1995();
    // CIN at IND, CLE at NE, HOU at JAX: visitor and home as 16-bit little-endian words.
    const std::uint8_t start[] = {6, 0, 13, 0, 7, 0, 18, 0, 12, 0, 14, 0};
    EXPECT_TRUE(std::equal(std::begin(start), std::end(start), table.begin()));
    // The four bytes after the 17 weeks are zero.
    for (std::size_t i = CompanionTableUsed; i < CompanionTableSize; ++i)
        EXPECT_EQ(table[i], 0) << i;

    const CompanionSchedule schedule = testing::companion1995();
    const int games[CompanionWeeks] = {15, 15, 15, 12, 13, 13, 13, 13, 13,
                                       14, 14, 15, 15, 15, 15, 15, 15};
    for (int week = 1; week <= CompanionWeeks; ++week) {
        SCOPED_TRACE(week);
        EXPECT_EQ(schedule.gamesInWeek(week), games[week - 1]);
        for (int slot = 0; slot < CompanionSlots; ++slot) {
            const std::size_t at = std::size_t((week - 1) * 60 + slot * 4);
            const bool played = slot < games[week - 1];
            EXPECT_EQ(table[at + 1], 0);
            EXPECT_EQ(table[at + 3], 0);
            if (played) {
                EXPECT_GE(schedule.visitor(week, slot), FirstTeam);
                EXPECT_LE(schedule.home(week, slot), LastTeam);
            } else {
                EXPECT_EQ(table[at], EmptySlot);
                EXPECT_EQ(table[at + 2], EmptySlot);
                EXPECT_EQ(schedule.visitor(week, slot), NoTeam);
            }
        }
    }
    const CompanionWeek week1 = weekOf(schedule, 1);
    EXPECT_EQ(week1.visitorTexts[9], "NYJ");
    EXPECT_EQ(week1.homeTexts[9], "MIA");
    const CompanionWeek week4 = weekOf(schedule, 4);
    EXPECT_EQ(week4.games, 12);
    EXPECT_EQ(week4.visitorTexts[12], "");
    EXPECT_EQ(week4.homeTexts[14], "");
}

TEST(CompanionTable, ReadsOnlyWhatIsThereAndCountsStrangeNumbersAsNoTeam) {
    CompanionTable table{};
    // Week 1: no empty slot, so 15 games; slot 2 holds numbers above 30.
    for (std::size_t i = 0; i < 60; i += 4) {
        table[i] = 1;
        table[i + 2] = 2;
    }
    table[8] = 31;
    table[10] = 200;
    // Week 2: the first slot is empty, so no games, whatever follows.
    table[60] = EmptySlot;
    table[64] = 3;

    EXPECT_FALSE(CompanionSchedule::fromBytes(bytesOf(table, CompanionTableUsed - 1)));
    const std::optional<CompanionSchedule> schedule =
        CompanionSchedule::fromBytes(bytesOf(table, CompanionTableUsed));
    ASSERT_TRUE(schedule);
    EXPECT_EQ(schedule->gamesInWeek(1), 15);
    EXPECT_EQ(schedule->visitorByte(1, 2), 31);
    EXPECT_EQ(schedule->visitor(1, 2), NoTeam);
    EXPECT_EQ(schedule->home(1, 2), NoTeam);
    EXPECT_EQ(schedule->gamesInWeek(2), 0);
    // Week 3 is all zeros: team 0 is no empty slot, so the week has 15 games of no team.
    EXPECT_EQ(schedule->gamesInWeek(3), 15);
    const CompanionWeek week1 = weekOf(*schedule, 1);
    EXPECT_EQ(week1.visitorTexts[2], "");
    EXPECT_EQ(week1.visitorTexts[0], "ATL");
}

} // namespace
} // namespace varno::picks
