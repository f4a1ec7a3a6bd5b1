// SPDX-License-Identifier: MIT
#pragma once
// The NFL division standings worked out from the results in the schedule: every team's
// won-lost-tied record, winning percentage, points and record within its division, the
// division lists of the schedule's league (six in 1995, eight in the NFL), their window
// lines and the printed page.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/league.h"
#include "core/rect.h"
#include "core/schedule.h"
#include "core/teams.h"

namespace varno::nfl {

inline constexpr const char* NflStandingsPrintTitle = "NFL Standings";
inline constexpr int NflStandingsHelpTopic = 95;
// The 1995 league's divisions and teams in one.
inline constexpr int DivisionCount = 6;
inline constexpr int TeamsPerDivision = 5;

// How a division is shown; its teams are the league's (League::divisions).
struct Division {
    const char* title;       // the pane's caption, "NFC East"
    const char* printedName; // its column title on paper, "          NFC EAST"
    Rgb textColour;
};

// 1995: NFC East, NFC Central, NFC West, AFC East, AFC Central, AFC West.
extern const std::array<Division, DivisionCount> Divisions;
// The NFL: NFC East, North, South, West, then AFC East, North, South, West.
extern const std::array<Division, 8> NflDivisions;
// The looks of the league's divisions, in the order of League::divisions.
std::span<const Division> divisionLooks(const League& league);

struct TeamRecord {
    TeamId team = NoTeam;
    int won = 0, lost = 0, tied = 0;
    std::string pct; // five characters: " .667", "1.000", " .000"
    int pointsFor = 0, pointsAgainst = 0;
    int divisionWon = 0, divisionLost = 0, divisionTied = 0;
    // Whose team it is: its abbreviation in the lines comes from here.
    const League* league = &league1995();
};

// Wins over decisions in three decimals, a leading zero shown as a space; an exact half
// of the last digit rounds up (9-7 is " .563"). No decisions give " .000".
std::string pctText(int won, int lost);
// The same under the league's rule for ties: where a tie counts half a win and half a
// loss, (W + T/2) / (W + L + T) (8-8-1 is " .500", 10-6-1 is " .618"); else ties are left
// out as above.
std::string pctText(int won, int lost, int tied, bool tieCountsHalf);

// The team's record from every slot of the league's weeks that has a result, whatever
// the week's number of games. A point value below 0 (a winner entered without scores)
// counts as 0.
TeamRecord teamRecord(const PoolSchedule& schedule, TeamId team);

// The division's records (League::divisions of the schedule's league), highest
// percentage first. Equal percentages: in the 1995 league, those that print alike stand
// in descending team order. In a league where a tie counts half (the NFL), the exact
// percentages are compared, and equal ones stand by the better division percentage,
// then the larger points difference (PF - PA), then ascending team number.
std::vector<TeamRecord> divisionList(const PoolSchedule& schedule, int division);
// Every division of the league, in the order of League::divisions.
using DivisionLists = std::vector<std::vector<TeamRecord>>;
DivisionLists divisionLists(const PoolSchedule& schedule);

// The pane's heading and its line for a team, with tabs for the pane's stops.
inline constexpr const char* DivisionHeading = "Team\tW\t L\t T\t Pct\tPF\tPA\t Div";
std::string divisionLine(const TeamRecord& record);

// Where a division's pane lies in the standings window's client area: NFC down the left
// half, AFC down the right, in the league's order from the top (1995: East, Central,
// West, each a third high).
Rect divisionPane(int division, int clientWidth, int clientHeight,
                  int divisionCount = DivisionCount);

// The printed page: the title line, a blank line, then the NFC and AFC columns side by
// side in 91 characters, the league's divisions of each conference in order (1995: East,
// Central and West) with two blank lines between them.
std::vector<std::string> nflStandingsPrintLines(const League& league, const DivisionLists& lists);

} // namespace varno::nfl
