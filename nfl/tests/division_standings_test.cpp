// SPDX-License-Identifier: MIT
// The NFL division standings: records from every slot with a result, the percentage as
// printed, the order within a division and the printed page.
#include "nfl/division_standings.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "nfl/tests/nfl_schedule_fixture.h"
#include "print/line_list_printout.h"
#include "print/print_job.h"
#include "print/recording_device.h"

namespace varno::nfl {
namespace {

using namespace varno::nfl::testing;

// Reduces records to their team ids, so an expectation compares the order alone and a mismatch is
// reported as a short list of ids.
std::vector<TeamId> order(const std::vector<TeamRecord>& list) {
    std::vector<TeamId> teams;
    for (const TeamRecord& r : list)
        teams.push_back(r.team);
    return teams;
}

TEST(DivisionTable, EveryTeamInExactlyOneDivision) {
    const League& league = league1995();
    for (TeamId team = FirstTeam; team <= LastTeam; ++team)
        EXPECT_GE(league.divisionOf(team), 0) << int(team);
    EXPECT_EQ(league.divisionOf(NoTeam), -1);
    EXPECT_EQ(league.divisionOf(TieTeam), -1);
    int listed = 0;
    for (const LeagueDivision& d : league.divisions)
        listed += int(d.teams.size());
    EXPECT_EQ(listed, TeamCount);
}

// With nothing played every percentage is equal, so only the second sort key is at work: WAS 30,
// PHI 23, NYG 20, DAL 8, AZ 2.
TEST(DivisionStandings, WithoutResultsEveryDivisionStandsInDescendingTeamOrder) {
    NflSchedule s;
    EXPECT_EQ(order(divisionList(s.schedule, 0)), (std::vector<TeamId>{Was, Phi, Nyg, Dal, Az}));
    for (int d = 0; d < DivisionCount; ++d) {
        for (const TeamRecord& r : divisionList(s.schedule, d)) {
            std::string team(teamText(r.team));
            // The line pads two-letter teams to three characters: KC becomes "KC " before the
            // first tab.
            team.resize(3, ' ');
            EXPECT_EQ(divisionLine(r), team + "\t 0\t 0\t 0\t .000\t  0\t  0\t0-0-0");
        }
    }
}

// The text is five characters wide in every case: a leading space stands where 1.000 has its
// digit, which keeps the printed column aligned.
struct PctCase {
    int won, lost;
    const char* text;
};

class PctText : public ::testing::TestWithParam<PctCase> {};

TEST_P(PctText, ThreeDecimalsLeadingZeroAsSpaceHalfRoundsUp) {
    EXPECT_EQ(pctText(GetParam().won, GetParam().lost), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Records, PctText,
                         ::testing::Values(PctCase{0, 0, " .000"}, PctCase{0, 5, " .000"},
                                           PctCase{1, 0, "1.000"}, PctCase{16, 0, "1.000"},
                                           PctCase{2, 1, " .667"}, PctCase{1, 2, " .333"},
                                           PctCase{3, 1, " .750"}, PctCase{9, 7, " .563"},
                                           PctCase{7, 9, " .438"}, PctCase{11, 5, " .688"},
                                           PctCase{5, 11, " .313"}, PctCase{1, 7, " .125"}));

std::string row(const std::string& nfc, const std::string& afc);

struct TiePctCase {
    int won, lost, tied;
    bool tieCountsHalf;
    const char* text;
};

class TiePctText : public ::testing::TestWithParam<TiePctCase> {};

TEST_P(TiePctText, ATieIsHalfAWinAndHalfALossWhereTheLeagueSaysSo) {
    const TiePctCase& c = GetParam();
    EXPECT_EQ(pctText(c.won, c.lost, c.tied, c.tieCountsHalf), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Records, TiePctText,
    ::testing::Values(TiePctCase{8, 8, 1, true, " .500"}, TiePctCase{10, 6, 1, true, " .618"},
                      TiePctCase{6, 5, 1, true, " .542"}, TiePctCase{0, 0, 1, true, " .500"},
                      TiePctCase{0, 0, 0, true, " .000"}, TiePctCase{1, 0, 0, true, "1.000"},
                      TiePctCase{8, 3, 1, true, " .708"}, TiePctCase{0, 3, 1, true, " .125"},
                      TiePctCase{2, 1, 1, false, " .667"}, TiePctCase{0, 0, 1, false, " .000"}));

// The NFL's teams by their numbers in that league.
namespace nfl2002 {
constexpr TeamId Ari = 1, Atl = 2, Car = 5, Chi = 6, Dal = 9, Det = 11, Gb = 12, Kc = 16, Min = 21,
                 No = 23, Nyg = 24, Phi = 26, Tb = 30, Ten = 32, Was = 33;
}

TEST(NflDivisionStandings, EightDivisionsOfTheLeaguesTeamsATieCountingHalf) {
    using namespace nfl2002;
    NflSchedule s(leagueNfl());
    s.result(1, 0, Gb, Dal, TieTeam, 40, 40);
    s.result(2, 15, Gb, Chi, Gb, 20, 10); // the week's 16th game counts
    s.result(3, 0, Chi, Det, Chi, 17, 14);
    s.result(4, 0, Chi, Min, Chi, 21, 7);
    s.result(5, 0, Chi, Kc, Chi, 10, 3);
    s.result(18, 0, Ten, Was, Was, 24, 21); // week 18 is offered
    const DivisionLists lists = divisionLists(s.schedule);
    ASSERT_EQ(lists.size(), 8u);
    // GB 1-0-1 and CHI 3-1 are both .750: GB's unbeaten division record puts it first.
    // DET and MIN are 0-1 in and out of the division: DET lost by less. NFC South has
    // played nobody: team order.
    EXPECT_EQ(order(lists[1]), (std::vector<TeamId>{Gb, Chi, Det, Min}));
    EXPECT_EQ(order(lists[2]), (std::vector<TeamId>{Atl, Car, No, Tb}));
    EXPECT_EQ(divisionLine(lists[1][0]), "GB \t 1\t 0\t 1\t .750\t 60\t 50\t1-0-0");
    EXPECT_EQ(divisionLine(lists[1][1]), "CHI\t 3\t 1\t 0\t .750\t 58\t 44\t2-1-0");
    EXPECT_EQ(divisionLine(lists[0][0]), "WAS\t 1\t 0\t 0\t1.000\t 24\t 21\t0-0-0");
    EXPECT_EQ(divisionLine(teamRecord(s.schedule, Dal)), "DAL\t 0\t 0\t 1\t .500\t 40\t 40\t0-0-0");
    EXPECT_EQ(divisionLine(teamRecord(s.schedule, Ten)), "TEN\t 0\t 1\t 0\t .000\t 21\t 24\t0-0-0");
    EXPECT_EQ(order(lists[3]), (std::vector<TeamId>{Ari, 17, 28, 29})); // ARI LA SEA SF

    // Printed: NFC and AFC side by side, East, North, South and West.
    const std::vector<std::string> lines = nflStandingsPrintLines(leagueNfl(), lists);
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines[2], row("          NFC EAST", "          AFC EAST"));
    EXPECT_EQ(lines[12], row("          NFC NORTH", "          AFC NORTH"));
    EXPECT_EQ(lines[16],
              row("GB   1-0-1  .750   60   50   1-0-0", "BAL  0-0-0  .000    0    0   0-0-0"));
    EXPECT_EQ(lines[22], row("          NFC SOUTH", "          AFC SOUTH"));
    EXPECT_EQ(lines[32], row("          NFC WEST", "          AFC WEST"));
    EXPECT_EQ(lines[6],
              row("WAS  1-0-0 1.000   24   21   0-0-0", "BUF  0-0-0  .000    0    0   0-0-0"));
    // On paper: the forty lines on one page, NFC and AFC columns as on the 1995 page.
    print::RecordingDevice device;
    print::LineListPrintout printout(NflStandingsPrintTitle, lines);
    EXPECT_EQ(print::preparePrintout(printout, device).pageCount, 1);
    ASSERT_EQ(print::printPages(printout, device, {}), print::PrintError::None);
    EXPECT_EQ(device.textsOnPage(1), lines);

    const std::span<const Division> looks = divisionLooks(leagueNfl());
    ASSERT_EQ(looks.size(), 8u);
    EXPECT_STREQ(looks[6].title, "AFC South");
    EXPECT_EQ(divisionLooks(league1995()).data(), Divisions.data());
}

// Traced for PHI: wins in weeks 1, 4 and 18, losses in weeks 3 and 5, a tie in week 2. Points for
// are 24+20+3+10+27 = 84, against 17+20+31+7+0 = 75. The percentage is 3/5, as the tie is left out
// of it. All but the KC game are division games, hence 3-1-1.
TEST(DivisionStandings, WinsLossesTiesPointsAndDivisionRecord) {
    NflSchedule s;
    s.result(1, 0, Dal, Phi, Phi, 24, 17);     // a division game
    s.result(2, 3, Phi, Nyg, TieTeam, 20, 20); // a tied division game
    s.result(3, 5, Phi, Kc, Kc, 31, 3);        // outside the division
    // The count is lowered to 10 so that slot 13 lies outside it; if such a slot were skipped, PHI
    // would show 2 wins and 74 points.
    s.schedule.setGamesPerWeek(4, 10);
    s.result(4, 13, Phi, Was, Phi, 10, 7); // in a slot beyond the week's games
    // The -1 scores must not be summed: DAL gets the win but keeps 17 points for and 24 against.
    s.result(5, 2, Dal, Phi, Dal, -1, -1); // a winner entered without scores
    s.result(18, 0, Phi, Az, Phi, 27, 0);  // the week no prompt offers still counts
    s.game(6, 0, Phi, Dal);                // no result: not counted

    auto find = [&](TeamId team) { return teamRecord(s.schedule, team); };
    const TeamRecord phi = find(Phi), dal = find(Dal), nyg = find(Nyg), kc = find(Kc);
    EXPECT_EQ(divisionLine(phi), "PHI\t 3\t 2\t 1\t .600\t 84\t 75\t3-1-1");
    EXPECT_EQ(divisionLine(dal), "DAL\t 1\t 1\t 0\t .500\t 17\t 24\t1-1-0");
    EXPECT_EQ(divisionLine(nyg), "NYG\t 0\t 0\t 1\t .000\t 20\t 20\t0-0-1");
    EXPECT_EQ(divisionLine(kc), "KC \t 1\t 0\t 0\t1.000\t 31\t  3\t0-0-0");
}

// Ties count for nothing in the order: WAS at 0-1-1 has the same .000 as PHI at 0-1-0 and precedes
// it only by its higher id, as NYG precedes DAL.
TEST(DivisionStandings, OrderedByPercentageWithEqualOnesByDescendingTeam) {
    NflSchedule s;
    // AZ unbeaten with a tie, DAL and NYG both 1-1, PHI and WAS winless.
    s.result(1, 0, Az, Phi, Az, 20, 10);
    s.result(1, 1, Was, Az, TieTeam, 14, 14);
    s.result(1, 2, Dal, Nyg, Dal, 30, 3);
    s.result(2, 0, Nyg, Dal, Nyg, 21, 20);
    s.result(2, 1, Was, Kc, Kc, 9, 6);
    EXPECT_EQ(order(divisionList(s.schedule, 0)), (std::vector<TeamId>{Az, Nyg, Dal, Was, Phi}));
    // AZ is 1-0-1; leaving the tie out gives 1/1, where counting it as half a win would give .750.
    EXPECT_EQ(divisionList(s.schedule, 0).front().pct, "1.000");
}

// Each league's panes in a client area: NFC down the left half, AFC down the right, the
// conference's divisions in the league's order from the top, one row each, the whole
// area shared out without overlap.
TEST(DivisionPanes, NfcLeftAfcRightInTheLeaguesOrderFromTheTop) {
    struct Case {
        const League& league;
        std::vector<std::string_view> leftFromTop;
    };
    const Case cases[] = {
        {league1995(), {"East", "Central", "West"}},
        {leagueNfl(), {"East", "North", "South", "West"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league.name);
        const int count = int(c.league.divisions.size());
        const int rows = int(c.leftFromTop.size());
        ASSERT_EQ(count, 2 * rows);
        for (const auto& [width, height] : {std::pair{1001, 700}, std::pair{683, 480}}) {
            for (int d = 0; d < count; ++d) {
                const LeagueDivision& division = c.league.divisions[std::size_t(d)];
                const Rect pane = divisionPane(d, width, height, count);
                const int column = division.conference == "NFC" ? 0 : 1;
                const auto row =
                    std::find(c.leftFromTop.begin(), c.leftFromTop.end(), division.name) -
                    c.leftFromTop.begin();
                SCOPED_TRACE(std::string(division.conference) + " " + std::string(division.name));
                ASSERT_LT(row, rows);
                EXPECT_EQ(pane, rectAt(column * (width / 2), int(row) * (height / rows), width / 2,
                                       height / rows));
                EXPECT_STREQ(
                    divisionLooks(c.league)[std::size_t(d)].title,
                    (std::string(division.conference) + " " + std::string(division.name)).c_str());
            }
            // The panes of the bottom row end within a row of the area's foot.
            const Rect last = divisionPane(count - 1, width, height, count);
            EXPECT_LE(last.bottom, height);
            EXPECT_GT(last.bottom, height - rows);
        }
    }
}

// (0.2126 R + 0.7152 G + 0.0722 B) of the linear channels: the luminance screens show.
double relativeLuminance(Rgb colour) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

// A pane's text on its black: at least 7 to 1, the ratio small print wants to be read
// with ease. (The 1995 panes keep the colours they have always had.)
TEST(DivisionPanes, NflInksAreLightOnBlack) {
    for (const Division& look : divisionLooks(leagueNfl())) {
        const double ratio = (relativeLuminance(look.textColour) + 0.05) / 0.05;
        EXPECT_GE(ratio, 7.0) << look.title << ": " << ratio << " : 1";
    }
    // Eight panes, eight inks: no two divisions alike.
    const std::span<const Division> looks = divisionLooks(leagueNfl());
    for (std::size_t a = 0; a < looks.size(); ++a)
        for (std::size_t b = a + 1; b < looks.size(); ++b)
            EXPECT_FALSE(looks[a].textColour == looks[b].textColour)
                << looks[a].title << " and " << looks[b].title;
}

// Panes fill the first column downwards, then the second. Whole-number division gives 1001/2 = 500
// and 700/3 = 233, so a pixel is left over at the right and at the bottom.
TEST(DivisionPanes, TwoColumnsOfThreeRows) {
    EXPECT_EQ(divisionPane(0, 1001, 700), rectAt(0, 0, 500, 233));
    EXPECT_EQ(divisionPane(1, 1001, 700), rectAt(0, 233, 500, 233));
    EXPECT_EQ(divisionPane(2, 1001, 700), rectAt(0, 466, 500, 233));
    EXPECT_EQ(divisionPane(3, 1001, 700), rectAt(500, 0, 500, 233));
    EXPECT_EQ(divisionPane(5, 1001, 700), rectAt(500, 466, 500, 233));
}

// Column text placed into a row of 91 spaces.
std::string row(const std::string& nfc, const std::string& afc) {
    // Each replace swaps as many characters as it writes, so the row keeps its 91 characters and
    // the second column stays at 41 whatever the length of the first text.
    std::string line(91, ' ');
    line.replace(1, nfc.size(), nfc);
    line.replace(41, afc.size(), afc);
    return line;
}

// A printed team line in either league: the NFL's seventeen games give two-digit losses,
// whose record stands in the same six columns as any other so the percentage stays under
// its heading; the 1995 page keeps its lines as they always printed.
TEST(NflStandingsPrintout, TwoDigitLossesKeepTheColumnsOnTheNflPage) {
    struct Case {
        const League& league;
        std::vector<std::string> printed; // the first division's four lines
    };
    const Case cases[] = {
        {leagueNfl(),
         {"PHI 12-5-0  .706  377  347   4-2-0", "WAS 5-12-0  .294  361  429   2-4-0",
          "DAL  8-8-1  .500  450  448   4-2-0", "NYG 17-0-0 1.000  500  200   6-0-0"}},
        {league1995(),
         {"PHI 12-5-0  .706  377  347   4-2-0", "WAS  5-12-0  .294  361  429   2-4-0",
          "DAL  8-8-1  .500  450  448   4-2-0", "NYG 17-0-0 1.000  500  200   6-0-0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league.name);
        auto record = [&](const char* team, int w, int l, int t, const char* pct, int pf, int pa,
                          int dw, int dl, int dt) {
            TeamRecord r;
            r.team = c.league.teamIdExact(team);
            r.won = w, r.lost = l, r.tied = t, r.pct = pct;
            r.pointsFor = pf, r.pointsAgainst = pa;
            r.divisionWon = dw, r.divisionLost = dl, r.divisionTied = dt;
            r.league = &c.league;
            return r;
        };
        DivisionLists lists(c.league.divisions.size());
        lists[0] = {record("PHI", 12, 5, 0, " .706", 377, 347, 4, 2, 0),
                    record("WAS", 5, 12, 0, " .294", 361, 429, 2, 4, 0),
                    record("DAL", 8, 8, 1, " .500", 450, 448, 4, 2, 0),
                    record("NYG", 17, 0, 0, "1.000", 500, 200, 6, 0, 0)};
        const std::vector<std::string> lines = nflStandingsPrintLines(c.league, lists);
        ASSERT_GT(lines.size(), 10u);
        for (std::size_t i = 0; i < c.printed.size(); ++i)
            EXPECT_EQ(lines[6 + i], row(c.printed[i], "")) << i;
    }
}

TEST(NflStandingsPrintout, ThirtyThreeLinesDrawnTopToBottom) {
    NflSchedule s;
    s.result(1, 0, Dal, Phi, Phi, 24, 17);
    s.result(1, 1, Kc, Den, Kc, 9, 7);
    const std::vector<std::string> lines =
        nflStandingsPrintLines(s.schedule.league(), divisionLists(s.schedule));
    const std::string heading = "Team W-L-T   Pct   PF   PA   Div";
    const std::string blank(91, ' ');
    const std::vector<std::string> expected = {
        std::string(32, ' ') + "NFL STANDINGS",
        blank,
        row("          NFC EAST", "          AFC EAST"),
        blank,
        row(heading, heading),
        blank,
        row("PHI  1-0-0 1.000   24   17   1-0-0", "NYJ  0-0-0  .000    0    0   0-0-0"),
        row("WAS  0-0-0  .000    0    0   0-0-0", "NE   0-0-0  .000    0    0   0-0-0"),
        row("NYG  0-0-0  .000    0    0   0-0-0", "MIA  0-0-0  .000    0    0   0-0-0"),
        // A loss prints " .000" like no game at all, so DAL stands by its number.
        row("DAL  0-1-0  .000   17   24   0-1-0", "IND  0-0-0  .000    0    0   0-0-0"),
        row("AZ   0-0-0  .000    0    0   0-0-0", "BUF  0-0-0  .000    0    0   0-0-0"),
        blank,
        blank,
        row("         NFC CENTRAL", "         AFC CENTRAL"),
    };
    ASSERT_EQ(lines.size(), 33u);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i;
    EXPECT_EQ(lines[24], row("          NFC WEST", "          AFC WEST"));
    EXPECT_EQ(lines[28],
              row("STL  0-0-0  .000    0    0   0-0-0", "KC   1-0-0 1.000    9    7   1-0-0"));
    EXPECT_EQ(lines[32],
              row("ATL  0-0-0  .000    0    0   0-0-0", "DEN  0-1-0  .000    7    9   0-1-0"));
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 91u) << "line " << i;

    // On paper: one page, each line half an inch in and a line below the one before.
    print::RecordingDevice device;
    print::LineListPrintout printout(NflStandingsPrintTitle, lines);
    EXPECT_EQ(print::preparePrintout(printout, device).pageCount, 1);
    ASSERT_EQ(print::printPages(printout, device, {}), print::PrintError::None);
    EXPECT_EQ(device.documentName(), "NFL Standings");
    const auto drawn = device.drawnOnPage(1);
    ASSERT_EQ(drawn.size(), lines.size());
    const int lineHeight =
        device.defaultFontMetrics.height + device.defaultFontMetrics.externalLeading;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].text, lines[i]);
        EXPECT_EQ(drawn[i].x, device.pixelsPerInchX() / 2);
        EXPECT_EQ(drawn[i].y, device.pixelsPerInchY() + int(i) * lineHeight);
    }
}

} // namespace
} // namespace varno::nfl
