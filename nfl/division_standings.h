// SPDX-License-Identifier: MIT
#pragma once
// The NFL division standings worked out from the results in the schedule: every team's
// won-lost-tied record, winning percentage, points and record within its division, the
// six division lists, their window lines and the printed page.
#include <array>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/rect.h"
#include "core/schedule.h"
#include "core/teams.h"

namespace varno::nfl {

inline constexpr const char* NflStandingsPrintTitle = "NFL Standings";
inline constexpr int NflStandingsHelpTopic = 95;
inline constexpr int DivisionCount = 6;
inline constexpr int TeamsPerDivision = 5;

struct Division {
    const char* title;       // the pane's caption, "NFC East"
    const char* printedName; // its column title on paper, "          NFC EAST"
    std::array<TeamId, TeamsPerDivision> teams;
    Rgb textColour;
};

// NFC East, NFC Central, NFC West, AFC East, AFC Central, AFC West.
extern const std::array<Division, DivisionCount> Divisions;

// The index of the division the team plays in, or -1 (no team, the tie marker).
int divisionOf(TeamId team);

struct TeamRecord {
    TeamId team = NoTeam;
    int won = 0, lost = 0, tied = 0;
    std::string pct; // five characters: " .667", "1.000", " .000"
    int pointsFor = 0, pointsAgainst = 0;
    int divisionWon = 0, divisionLost = 0, divisionTied = 0;
};

// Wins over decisions in three decimals, a leading zero shown as a space; an exact half
// of the last digit rounds up (9-7 is " .563"). No decisions give " .000".
std::string pctText(int won, int lost);

// The team's record from every slot of the schedule that has a result, whatever the
// week's number of games. A point value below 0 (a winner entered without scores)
// counts as 0.
TeamRecord teamRecord(const PoolSchedule& schedule, TeamId team);

// The division's five records, highest percentage first; equal percentages stand in
// descending team order.
std::vector<TeamRecord> divisionList(const PoolSchedule& schedule, int division);
// All six, in the order of `Divisions`.
using DivisionLists = std::array<std::vector<TeamRecord>, DivisionCount>;
DivisionLists divisionLists(const PoolSchedule& schedule);

// The pane's heading and its line for a team, with tabs for the pane's stops.
inline constexpr const char* DivisionHeading = "Team\tW\t L\t T\t Pct\tPF\tPA\t Div";
std::string divisionLine(const TeamRecord& record);

// Where a division's pane lies in the standings window's client area: NFC down the left
// half, AFC down the right, East, Central, West from the top, each a third high.
Rect divisionPane(int division, int clientWidth, int clientHeight);

// The printed page: the title line, a blank line, then the NFC and AFC columns side by
// side in 91 characters, East, Central and West with two blank lines between them.
std::vector<std::string> nflStandingsPrintLines(const DivisionLists& lists);

} // namespace varno::nfl
