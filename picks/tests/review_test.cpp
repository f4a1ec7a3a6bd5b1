// SPDX-License-Identifier: MIT
#include "picks/review.h"

#include <gtest/gtest.h>

#include "picks/player_picks_printout.h"
#include "picks/tests/season_1995.h"
#include "print/print_job.h"
#include "print/recording_device.h"

namespace varno::picks {
namespace {

// These tests check how a picks record becomes the review dialog's texts and the printed page.
// bobsPicks builds a record for a week, and reviewTexts and printedPicks each turn that record and
// the same week into strings. For the page, the strings go on through PlayerPicksPrintout and
// printPages to a RecordingDevice, whose recorded lines are compared by text, position and font.
// Record and week must belong together, since a pick is a team number matched with the game in its
// slot.
PicksFileRecord bobsPicks(const CompanionWeek& week) {
    PicksFileRecord record;
    record.poolName = "BOB";
    record.week = std::int16_t(week.week);
    record.tiebreaker = 41;
    // Even slots take the home team and odd slots the visitor, so game 1 is a home pick and game 2
    // a visitor pick, and both sides occur in any week.
    for (int slot = 0; slot < week.games; ++slot)
        record.picks[std::size_t(slot)] =
            slot % 2 ? week.visitors[std::size_t(slot)] : week.homes[std::size_t(slot)];
    return record;
}

class Review : public ::testing::Test {
protected:
    const CompanionSchedule schedule = varno::testing::companion1995();
};

TEST_F(Review, ThePickedTeamInCapitalsTheOtherInSmallLetters) {
    const CompanionWeek week = weekOf(schedule, 1);
    PicksFileRecord picks = bobsPicks(week);
    // Slot 9 is odd and slot 0 even, so bobsPicks had chosen NYJ and IND; these two lines reverse
    // both.
    picks.picks[9] = week.homes[9]; // game 10: NYJ at MIA, MIA picked
    picks.picks[0] = week.visitors[0];
    picks.picks[4] = NoTeam; // game 5 without a pick
    const ReviewTexts texts = reviewTexts(picks, week);
    EXPECT_EQ(texts.headline, "BOB's picks (in CAPS) for Week 1:");
    EXPECT_EQ(texts.tiebreaker, "Tiebreaker: 41");
    struct Case {
        int game;
        const char* visitor;
        const char* home;
    };
    // Game 5 has no pick, so both teams stay in small letters. Game 15 is slot 14, an even one,
    // and keeps its home pick.
    const Case cases[] = {
        {1, "CIN", "ind"}, {5, "buf", "den"}, {10, "nyj", "MIA"}, {15, "dal", "NYG"}};
    for (const Case& c : cases) {
        EXPECT_EQ(texts.visitors[std::size_t(c.game - 1)], c.visitor) << c.game;
        EXPECT_EQ(texts.homes[std::size_t(c.game - 1)], c.home) << c.game;
    }

    const PrintedPicks printed = printedPicks(picks, week);
    EXPECT_EQ(printed.title, "BOB's PICKS FOR WEEK 1");
    ASSERT_EQ(printed.games.size(), 15u);
    // Numbers and visitors are padded on the left and homes on the right, which keeps the arrows
    // in one column. The pick after the arrow is not padded, and an open game ends right after the
    // arrow's space.
    EXPECT_EQ(printed.games[0], " 1. CIN at IND --> CIN");
    EXPECT_EQ(printed.games[4], " 5. BUF at DEN --> ");
    EXPECT_EQ(printed.games[7], " 8.  KC at SEA --> KC");
    EXPECT_EQ(printed.games[9], "10. NYJ at MIA --> MIA");
    EXPECT_EQ(printed.games[11], "12.  SF at NO  --> SF");
    EXPECT_EQ(printed.tiebreaker, "TIEBREAKER: 41 POINTS");
}

TEST_F(Review, GamesAfterAShortWeeksLastStayEmpty) {
    const CompanionWeek week = weekOf(schedule, 4);
    const ReviewTexts texts = reviewTexts(bobsPicks(week), week);
    for (std::size_t s = 0; s < CompanionSlots; ++s) {
        EXPECT_EQ(texts.visitors[s].empty(), s >= 12) << s;
        EXPECT_EQ(texts.homes[s].empty(), s >= 12) << s;
    }
}

// One page of the default font: title at 6 lines, games from 9 lines, a blank line, the
// tiebreaker; all ten average characters from the left.
TEST_F(Review, ThePrintoutsLinesStandAtTheirPlaces) {
    struct Case {
        int week;
        int games;
    };
    // Two week lengths show that the tiebreaker line moves with the number of games.
    for (const Case c : {Case{1, 15}, Case{4, 12}}) {
        SCOPED_TRACE(c.week);
        const CompanionWeek week = weekOf(schedule, c.week);
        PlayerPicksPrintout printout(printedPicks(bobsPicks(week), week));
        EXPECT_EQ(printout.title(), "PLAYER PICKS");
        print::RecordingDevice device;
        print::JobOptions options;
        EXPECT_EQ(print::preparePrintout(printout, device).pageCount, 1);
        ASSERT_EQ(print::printPages(printout, device, options, nullptr), print::PrintError::None);
        EXPECT_EQ(device.pagesBegun(), 1);
        const int h = 40 + 10, left = 10 * 25;
        const std::vector<print::RecordingDevice::Drawn> drawn = device.drawnOnPage(1);
        // The title, the games and the tiebreaker make 17 lines or 14; the blank line draws
        // nothing. The indexing below relies on this count.
        ASSERT_EQ(drawn.size(), std::size_t(c.games + 2));
        EXPECT_EQ(drawn.front().text, "BOB's PICKS FOR WEEK " + std::to_string(c.week));
        EXPECT_EQ(drawn.front().y, 6 * h);
        for (int game = 1; game <= c.games; ++game) {
            // The title is entry 0, so game n is entry n. Game 1 stands at 9 lines of 50, which is
            // 450.
            EXPECT_EQ(drawn[std::size_t(game)].y, (8 + game) * h) << game;
            EXPECT_EQ(drawn[std::size_t(game)].text.substr(0, 4),
                      (game < 10 ? " " : "") + std::to_string(game) + ". ");
        }
        EXPECT_EQ(drawn.back().text, "TIEBREAKER: 41 POINTS");
        EXPECT_EQ(drawn.back().y, (9 + c.games + 1) * h);
        for (const auto& line : drawn) {
            EXPECT_EQ(line.x, left);
            EXPECT_EQ(line.font, print::FontSpec{}) << "not the default font";
        }
    }
}

} // namespace
} // namespace varno::picks
