// SPDX-License-Identifier: MIT
// Common opponents: who counts as an opponent of each team, which are common, and the
// listing of their games block by block.
#include "nfl/common_opponents.h"

#include <gtest/gtest.h>

#include "nfl/tests/nfl_schedule_fixture.h"

namespace varno::nfl {
namespace {

using namespace varno::nfl::testing;
using Lines = std::vector<std::string>;

const std::string Hyphens(49, '-');

TEST(CommonOpponentsListing, OneBlockPerCommonOpponentInByteOrderGamesInScheduleOrder) {
    NflSchedule s;
    s.result(1, 0, Dal, Nyg, Dal, 35, 0);
    s.result(1, 1, Phi, Az, Az, 21, 20);
    s.game(2, 0, Nyg, Phi);
    s.result(3, 4, Az, Dal, TieTeam, 17, 17);
    s.result(4, 0, Was, Phi, Phi, 10, 7); // only PHI plays WAS
    s.result(5, 0, Dal, Kc, Kc, 20, 6);   // only DAL plays KC
    s.result(6, 2, Phi, Nyg, Phi, 24, 17);
    s.result(7, 0, Nyg, Dal, Nyg, 21, 20);
    s.game(8, 0, Dal, Phi);                 // met once: PHI is no common opponent
    s.result(10, 3, Phi, Nyg, Phi, -1, -1); // a winner entered without scores
    // Slots of a schedule still being entered: the empty team is nobody's opponent.
    s.game(9, 0, Dal, NoTeam);
    s.game(9, 1, NoTeam, Phi);

    const CommonOpponents found = CommonOpponents::find(s.schedule, Dal, Phi);
    EXPECT_EQ(found.firstOpponents, (Lines{"AZ", "DAL", "KC", "NYG"}));
    EXPECT_EQ(found.secondOpponents, (Lines{"AZ", "NYG", "PHI", "WAS"}));
    EXPECT_EQ(found.common, (Lines{"AZ", "NYG"}));
    const Lines listing{
        " 1\tPHI\tAZ\tAZ  21-20",  " 3\tAZ\tDAL\tTIE 17-17",  Hyphens,
        " 1\tDAL\tNYG\tDAL 35-0",  " 2\tNYG\tPHI\tNo result", " 6\tPHI\tNYG\tPHI 24-17",
        " 7\tNYG\tDAL\tNYG 21-20", "10\tPHI\tNYG\tPHI",       Hyphens,
    };
    EXPECT_EQ(found.listing, listing);
    Lines printed{"RECORDS OF DAL AND PHI AGAINST COMMON OPPONENTS", " ",
                  "Wk Vis at  Home    Winner/Score"};
    printed.insert(printed.end(), listing.begin(), listing.end());
    EXPECT_EQ(found.printLines(), printed);
}

TEST(CommonOpponentsListing, NoneWithoutAnOpponentInCommon) {
    NflSchedule s;
    s.result(1, 0, Dal, Nyg, Dal, 35, 0);
    s.result(1, 1, Phi, Az, Az, 21, 20);
    s.game(2, 0, NoTeam, NoTeam);
    const CommonOpponents found = CommonOpponents::find(s.schedule, Dal, Phi);
    EXPECT_TRUE(found.common.empty());
    EXPECT_EQ(found.listing, Lines{"None"});
}

// The two teams' own meetings: only with a game at each team's home does the second team
// become an opponent of both, and its block lists the meetings.
struct MeetingCase {
    const char* name;
    bool firstAtSecond, secondAtFirst;
    Lines listing;
};

class Meetings : public ::testing::TestWithParam<MeetingCase> {};

TEST_P(Meetings, SecondTeamIsCommonOnlyWhenTheyMetAtBothHomes) {
    NflSchedule s;
    if (GetParam().firstAtSecond)
        s.result(3, 0, Dal, Phi, Phi, 24, 17);
    if (GetParam().secondAtFirst)
        s.result(12, 0, Phi, Dal, Dal, 20, 17);
    EXPECT_EQ(CommonOpponents::find(s.schedule, Dal, Phi).listing, GetParam().listing);
}

INSTANTIATE_TEST_SUITE_P(Cases, Meetings,
                         ::testing::Values(MeetingCase{"Twice",
                                                       true,
                                                       true,
                                                       {" 3\tDAL\tPHI\tPHI 24-17",
                                                        "12\tPHI\tDAL\tDAL 20-17", Hyphens}},
                                           MeetingCase{"OnlyAtTheSecond", true, false, {"None"}},
                                           MeetingCase{"OnlyAtTheFirst", false, true, {"None"}}),
                         [](const ::testing::TestParamInfo<MeetingCase>& meeting) {
                             return std::string(meeting.param.name);
                         });

// The window opens on the last game of the listing; the hyphens closing a block name
// no game.
TEST(CommonOpponentsListing, OpensOnTheLastGameLine) {
    const struct {
        Lines listing;
        std::size_t line;
    } cases[] = {
        {{" 1\tPHI\tAZ\tAZ  21-20", Hyphens, " 1\tDAL\tNYG\tDAL 35-0", Hyphens}, 2},
        {{" 1\tPHI\tAZ\tAZ  21-20", " 3\tAZ\tDAL\tTIE 17-17", Hyphens}, 1},
        {{"None"}, 0},
        {{}, 0},
    };
    for (const auto& c : cases) {
        CommonOpponents found;
        found.listing = c.listing;
        EXPECT_EQ(found.openingLine(), c.line) << c.listing.size() << " lines";
    }
}

TEST(CommonOpponentsWindow, HeightGrowsWithTheListingUpTo23Lines) {
    struct Case {
        int lines, height;
    };
    // 8 wide, 16 scroll bar, 20 caption, 10 a line.
    for (const Case c : {Case{1, 40 + 30}, Case{5, 40 + 70}, Case{22, 40 + 240}, Case{23, 40 + 240},
                         Case{60, 40 + 240}}) {
        const WindowSize size = commonOpponentsWindowSize(c.lines, 8, 16, 20, 10);
        EXPECT_EQ(size.width, 50 * 8 + 16) << c.lines;
        EXPECT_EQ(size.height, c.height) << c.lines;
    }
}

} // namespace
} // namespace varno::nfl
