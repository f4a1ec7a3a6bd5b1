// SPDX-License-Identifier: MIT
// The week prompt's CurrentWeek handling, the arrow arithmetic and OK's check.
#include <gtest/gtest.h>

#include "core/week_prompt.h"
#include "testing/scripted_port.h"

namespace varno {
namespace {

TEST(WeekPrompt, OffersTheCurrentWeekAndTakesTheAnswer) {
    struct Case {
        std::int16_t before;
        std::string offered;
        std::optional<std::string> reply;
        int result;
        std::int16_t after;
    };
    const Case cases[] = {
        {0, "1", "1", 1, 1},          // after a failed start the prompt offers 1
        {18, "1", "5", 1, 5},         // beyond the last offered week
        {-3, "1", "17", 1, 17},       // negative
        {9, "9", "12", 1, 12},        // a week in range is offered as it is
        {9, "9", std::nullopt, 2, 1}, // Cancel leaves week 1
        {1, "1", std::nullopt, 2, 1}, {9, "9", "x", 1, 1}, // not a number: week 1
    };
    for (const auto& c : cases) {
        testing::ScriptedPort port;
        port.expectWeek("Show POOL standings for what week (1-17)?", c.reply);
        std::int16_t week = c.before;
        // Whatever shows the week is told of each change: the offered 1, then the answer.
        std::vector<std::int16_t> shown;
        EXPECT_EQ(weekPrompt(port, 2, week, [&] { shown.push_back(week); }), c.result) << c.before;
        EXPECT_EQ(week, c.after) << c.before;
        std::vector<std::int16_t> expectedShown;
        if (c.before < 1 || c.before > 17)
            expectedShown.push_back(1);
        expectedShown.push_back(c.after);
        EXPECT_EQ(shown, expectedShown) << c.before;
        ASSERT_EQ(port.weekRequests().size(), 1u);
        EXPECT_EQ(port.weekRequests()[0].initialText, c.offered) << c.before;
    }
}

TEST(WeekPrompt, PromptTextsAreFilledWithTheLastWeek) {
    EXPECT_EQ(weekPromptText(0), "Enter Players' Picks for what week (1-17)?");
    EXPECT_EQ(weekPromptText(7), "Possible winners for what week (1-17)?");
    EXPECT_EQ(weekPromptText(8), "Enter point spreads for what week (1-17)?");
    EXPECT_EQ(weekPromptText(9), "");
    for (int i = 0; i <= 8; ++i)
        EXPECT_LE(weekPromptText(i).size(), 50u) << i;
    testing::ScriptedPort port; // an unknown prompt asks nothing
    std::int16_t week = 4;
    EXPECT_EQ(weekPrompt(port, 12, week), 2);
    EXPECT_EQ(week, 4);
}

TEST(WeekPrompt, ArrowsStepAndWrap) {
    struct Case {
        const char* text;
        int delta;
        int shown;
    };
    const Case cases[] = {
        {"17", +1, 1}, {"1", -1, 17}, {"25", +1, 1}, {"25", -1, 1}, {"10", -1, 9},
        {"", +1, 1},   {"", -1, 17},  {"ab", +1, 1}, {"0", -1, 17}, {"16", +1, 17},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stepWeek(c.text, c.delta), c.shown) << c.text << " " << c.delta;
}

TEST(WeekPrompt, OkAcceptsOnlyOneToSeventeen) {
    for (const char* ok : {"1", "17", "9", " 3"})
        EXPECT_TRUE(isValidWeekText(ok)) << ok;
    for (const char* bad : {"18", "0", "", "-1", "1a", "99"})
        EXPECT_FALSE(isValidWeekText(bad)) << bad;
}

// The NFL league offers 18 weeks: the prompt's text, the arrows, OK's check and the week
// offered all follow the last week given, and the dialog is told it.
TEST(WeekPrompt, TheLeaguesWeeksAreOffered) {
    const int last = leagueNfl().weeksOffered;
    EXPECT_EQ(weekPromptText(1, last), "Enter NFL results for what week (1-18)?");
    struct Step {
        const char* text;
        int delta;
        int shown;
    };
    for (const Step& c : {Step{"17", +1, 18}, Step{"18", +1, 1}, Step{"1", -1, 18},
                          Step{"", -1, 18}, Step{"19", +1, 1}})
        EXPECT_EQ(stepWeek(c.text, c.delta, last), c.shown) << c.text << " " << c.delta;
    EXPECT_TRUE(isValidWeekText("18", last));
    EXPECT_FALSE(isValidWeekText("19", last));
    EXPECT_FALSE(isValidWeekText("0", last));

    testing::ScriptedPort port;
    port.expectWeek("Show POOL standings for what week (1-18)?", std::string("18"));
    std::int16_t week = 18; // week 18 is kept, not put back to 1
    EXPECT_EQ(weekPrompt(port, 2, week, {}, last), 1);
    EXPECT_EQ(week, 18);
    ASSERT_EQ(port.weekRequests().size(), 1u);
    EXPECT_EQ(port.weekRequests()[0].initialText, "18");
    EXPECT_EQ(port.weekRequests()[0].lastWeek, 18);
}

TEST(TextPrompt, ResultKeepsAtMostSizeMinusOneCharacters) {
    EXPECT_EQ(clipToSize("12345", 4), "123");
    EXPECT_EQ(clipToSize("12", 4), "12");
    EXPECT_EQ(clipToSize("12", 1), "");
    EXPECT_EQ(clipToSize("12", 0), "");
}

// Every team of the league but the one clicked; no button for a number that is no team
// (TIE's 31, and 32 and 33 in 1995) is ever enabled.
TEST(TeamsPrompt, FirstGroupTeamDisablesOnlyItsTwin) {
    struct Case {
        const League* league;
        int clicked;
    };
    for (const Case c : {Case{&league1995(), 18}, Case{&leagueNfl(), 18}, Case{&leagueNfl(), 33},
                         Case{&leagueNfl(), 32}}) {
        SCOPED_TRACE(std::string(c.league->name) + " " + std::to_string(c.clicked));
        const auto enabled = secondGroupEnabled(*c.league, c.clicked);
        int count = 0;
        for (int t = 0; t <= MaxTeamId; ++t) {
            EXPECT_EQ(enabled[std::size_t(t)], c.league->isTeam(TeamId(t)) && t != c.clicked)
                << t;
            count += enabled[std::size_t(t)];
        }
        EXPECT_EQ(count, c.league->teamCount() - 1);
    }
}

} // namespace
} // namespace varno
