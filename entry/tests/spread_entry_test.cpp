// SPDX-License-Identifier: MIT
#include "entry/spread_entry.h"

#include <gtest/gtest.h>

namespace varno::entry {
namespace {

// Checks the rules for point-spread text, the coding of a row into one number and back, and the
// copying of a week's rows between a schedule and a list. The favourite travels inside the number,
// so encoding and decoding have to agree on where the visitor's range ends and the home team's
// begins. The text checks stand apart from the coding, and decoding can produce text that they
// refuse. The last test runs both directions on a real schedule, with marker values around the
// week to show what storing leaves alone.
TEST(SpreadEntryPicture, AcceptsOneOrTwoDigitsAPointAndAHalf) {
    const struct {
        const char* text;
        bool possible, complete;
    } cases[] = {
        {"", true, false},       {"7", true, true},      {"10", true, true},
        {"7.", true, true},      {"7.5", true, true},    {"99.5", true, true},
        {"0.0", true, true},     {"100", false, false},  {"7.3", false, false},
        {"7.50", false, false},  {".5", false, false},   {"-1", false, false},
        {"7 ", false, false},    {"995", false, false},  {"75", true, true},
        {"100.0", false, false}, {"5.0.", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spreadPointsPossible(c.text), c.possible) << '"' << c.text << '"';
        EXPECT_EQ(spreadPointsComplete(c.text), c.complete) << '"' << c.text << '"';
    }
    // Empty text is not a complete spread, yet leaving the box empty is allowed, so acceptable is
    // wider than complete.
    EXPECT_TRUE(spreadPointsAcceptable(""));
    EXPECT_FALSE(spreadPointsAcceptable("100.0"));
}

TEST(SpreadEntryEncoding, StoresHomeFavouritesWithHundredAddedAndZeroAsPickEm) {
    const struct {
        Favourite favourite;
        const char* points;
        double stored;
    } cases[] = {
        {Favourite::Visitor, "3.5", 3.5}, {Favourite::Home, "3.5", 103.5},
        {Favourite::Home, "0.0", 0.0},    {Favourite::Home, "", 0.0},
        {Favourite::Visitor, "0", 0.0},   {Favourite::PickEm, "7", 0.0},
        {Favourite::Home, "99.5", 199.5}, {Favourite::Visitor, "7.", 7.0},
        {Favourite::Home, "10", 110.0},
    };
    for (const auto& c : cases) {
        // Home with "3.5" gives 100 + 3.5 = 103.5, but home with "0.0" gives 0.0, not 100.0,
        // because zero points drops the favourite.
        const double stored = encodeSpread(SpreadRow{c.favourite, c.points});
        EXPECT_EQ(stored, c.stored) << c.points;
    }
}

TEST(SpreadEntryEncoding, StoredValuesOpenAsTheyWereEntered) {
    const struct {
        double stored;
        Favourite favourite;
        const char* shown;
    } cases[] = {
        {0.0, Favourite::PickEm, "0.0"},    {3.5, Favourite::Visitor, "3.5"},
        {103.5, Favourite::Home, "3.5"},    {199.5, Favourite::Home, "99.5"},
        {10.0, Favourite::Visitor, "10.0"}, {100.0, Favourite::Visitor, "100.0"},
        {100.5, Favourite::Home, "0.5"},
    };
    for (const auto& c : cases) {
        // Only values above 100 decode as home: 100.5 becomes home by 0.5, while exactly 100.0
        // stays with the visitor. Points come back with one decimal, so an entered "10" reopens as
        // "10.0".
        const SpreadRow row = spreadRowFromStored(c.stored);
        EXPECT_EQ(row.favourite, c.favourite) << c.stored;
        EXPECT_EQ(row.points, c.shown) << c.stored;
    }
    // A visitor favoured by 100 cannot leave the box unchanged.
    EXPECT_FALSE(spreadPointsAcceptable(spreadRowFromStored(100.0).points));
}

TEST(SpreadEntryRows, OnlyTheWeeksGamesAreLoadedAndStored) {
    PoolSchedule schedule;
    // Thirteen games fill slots 0 to 12, so the spreads put in slots 13 and 14 and in week 10 must
    // survive the store.
    schedule.setGamesPerWeek(9, 13);
    schedule.game(9, 13).setSpread(104.5);
    schedule.game(9, 14).setSpread(6.0);
    schedule.game(9, 0).setSpread(2.5);
    schedule.game(10, 0).setSpread(1.5);
    // This slot lies inside the week, which shows that storing rewrites a game's spread and not
    // its other fields.
    schedule.game(9, 3).setWinPoints(21);

    std::vector<SpreadRow> rows = loadSpreadRows(schedule, 9);
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0].favourite, Favourite::Visitor);
    EXPECT_EQ(rows[1].favourite, Favourite::PickEm);
    for (SpreadRow& row : rows)
        row = SpreadRow{Favourite::Home, "7.5"};
    storeSpreadRows(schedule, 9, rows);
    for (int slot = 0; slot < 13; ++slot)
        EXPECT_EQ(schedule.game(9, slot).spread(), 107.5) << slot;
    EXPECT_EQ(schedule.game(9, 13).spread(), 104.5);
    EXPECT_EQ(schedule.game(9, 14).spread(), 6.0);
    EXPECT_EQ(schedule.game(10, 0).spread(), 1.5);
    EXPECT_EQ(schedule.game(9, 3).winPoints(), 21);
    EXPECT_FALSE(schedule.ScheduleDirty); // OK saves the file itself
}

} // namespace
} // namespace varno::entry
