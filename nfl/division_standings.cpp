// SPDX-License-Identifier: MIT
#include "nfl/division_standings.h"

#include <algorithm>

#include "core/format_text.h"

namespace varno::nfl {

namespace {

constexpr TeamId Atl = 1, Az = 2, Buf = 3, Car = 4, Chi = 5, Cin = 6, Cle = 7, Dal = 8, Den = 9,
                 Det = 10, Gb = 11, Hou = 12, Ind = 13, Jax = 14, Kc = 15, Mia = 16, Min = 17,
                 Ne = 18, No = 19, Nyg = 20, Nyj = 21, Oak = 22, Phi = 23, Pit = 24, Sd = 25,
                 Sea = 26, Sf = 27, Stl = 28, Tab = 29, Was = 30;

// The printed page is this wide; the AFC column starts at its middle.
constexpr std::size_t PrintWidth = 91;
constexpr std::size_t NfcColumn = 1, AfcColumn = 41;

// The percentage in thousandths, an exact half rounded up: the value the text shows.
int pctThousandths(int won, int lost) {
    const int decisions = won + lost;
    if (decisions <= 0)
        return 0;
    return (2000 * won + decisions) / (2 * decisions);
}

int points(std::int16_t stored) {
    return stored < 0 ? 0 : stored;
}

std::string printedTeamLine(const TeamRecord& r) {
    return formatText("%-4s%2d-%d-%d%6s%5d%5d%4d-%d-%d", std::string(teamText(r.team)).c_str(),
                      r.won, r.lost, r.tied, r.pct.c_str(), r.pointsFor, r.pointsAgainst,
                      r.divisionWon, r.divisionLost, r.divisionTied);
}

std::vector<std::string> printedColumn(const DivisionLists& lists, int division) {
    std::vector<std::string> column{Divisions[std::size_t(division)].printedName, "",
                                    "Team W-L-T   Pct   PF   PA   Div", ""};
    for (const TeamRecord& record : lists[std::size_t(division)])
        column.push_back(printedTeamLine(record));
    return column;
}

// Over the row's spaces from `column` on, as far as the row reaches.
void place(std::string& row, std::size_t column, const std::string& text) {
    const std::size_t length = std::min(text.size(), row.size() - column);
    row.replace(column, length, text, 0, length);
}

} // namespace

const std::array<Division, DivisionCount> Divisions = {{
    {"NFC East", "          NFC EAST", {Az, Dal, Nyg, Phi, Was}, {255, 0, 0}},
    {"NFC Central", "         NFC CENTRAL", {Chi, Det, Gb, Min, Tab}, {255, 255, 255}},
    {"NFC West", "          NFC WEST", {Atl, Car, No, Sf, Stl}, {0, 0, 255}},
    {"AFC East", "          AFC EAST", {Buf, Ind, Mia, Ne, Nyj}, {0, 255, 0}},
    {"AFC Central", "         AFC CENTRAL", {Cin, Cle, Hou, Jax, Pit}, {128, 128, 0}},
    {"AFC West", "          AFC WEST", {Den, Kc, Oak, Sd, Sea}, {0, 128, 128}},
}};

int divisionOf(TeamId team) {
    for (int d = 0; d < DivisionCount; ++d) {
        const auto& teams = Divisions[std::size_t(d)].teams;
        if (std::find(teams.begin(), teams.end(), team) != teams.end())
            return d;
    }
    return -1;
}

std::string pctText(int won, int lost) {
    const int thousandths = pctThousandths(won, lost);
    if (thousandths >= 1000)
        return "1.000";
    return formatText(" .%03d", thousandths);
}

TeamRecord teamRecord(const PoolSchedule& schedule, TeamId team) {
    TeamRecord r;
    r.team = team;
    const int division = divisionOf(team);
    for (int week = 1; week <= WeeksInFile; ++week) {
        for (int slot = 0; slot < SlotsPerWeek; ++slot) {
            const GameRecord& game = schedule.game(week, slot);
            const TeamId winner = game.winnerValue();
            if ((game.visitor() != team && game.home() != team) || winner == NoTeam)
                continue;
            const TeamId opponent = game.visitor() == team ? game.home() : game.visitor();
            const bool inDivision = division >= 0 && divisionOf(opponent) == division;
            const int winPoints = points(game.winPoints()), losePoints = points(game.losePoints());
            if (winner == TieTeam) {
                ++r.tied;
                r.divisionTied += inDivision;
                r.pointsFor += winPoints;
                r.pointsAgainst += losePoints;
            } else if (winner == team) {
                ++r.won;
                r.divisionWon += inDivision;
                r.pointsFor += winPoints;
                r.pointsAgainst += losePoints;
            } else {
                ++r.lost;
                r.divisionLost += inDivision;
                r.pointsFor += losePoints;
                r.pointsAgainst += winPoints;
            }
        }
    }
    r.pct = pctText(r.won, r.lost);
    return r;
}

std::vector<TeamRecord> divisionList(const PoolSchedule& schedule, int division) {
    std::vector<TeamRecord> list;
    for (TeamId team : Divisions[std::size_t(division)].teams)
        list.push_back(teamRecord(schedule, team));
    // Ordered by the percentage as shown, so two that print alike stand by team number.
    std::sort(list.begin(), list.end(), [](const TeamRecord& a, const TeamRecord& b) {
        const int pa = pctThousandths(a.won, a.lost), pb = pctThousandths(b.won, b.lost);
        return pa != pb ? pa > pb : a.team > b.team;
    });
    return list;
}

DivisionLists divisionLists(const PoolSchedule& schedule) {
    DivisionLists lists;
    for (int d = 0; d < DivisionCount; ++d)
        lists[std::size_t(d)] = divisionList(schedule, d);
    return lists;
}

std::string divisionLine(const TeamRecord& r) {
    return formatText("%-3s\t%2d\t%2d\t%2d\t%5s\t%3d\t%3d\t%d-%d-%d",
                      std::string(teamText(r.team)).c_str(), r.won, r.lost, r.tied, r.pct.c_str(),
                      r.pointsFor, r.pointsAgainst, r.divisionWon, r.divisionLost, r.divisionTied);
}

Rect divisionPane(int division, int clientWidth, int clientHeight) {
    const int w = clientWidth / 2, h = clientHeight / 3;
    const int column = division / 3, row = division % 3;
    return rectAt(column * w, row * h, w, h);
}

std::vector<std::string> nflStandingsPrintLines(const DivisionLists& lists) {
    const std::string blank(PrintWidth, ' ');
    std::vector<std::string> lines{std::string(32, ' ') + "NFL STANDINGS", blank};
    for (int pair = 0; pair < 3; ++pair) {
        if (pair > 0)
            lines.insert(lines.end(), 2, blank);
        const auto nfc = printedColumn(lists, pair), afc = printedColumn(lists, pair + 3);
        for (std::size_t i = 0; i < std::max(nfc.size(), afc.size()); ++i) {
            std::string row = blank;
            if (i < nfc.size())
                place(row, NfcColumn, nfc[i]);
            if (i < afc.size())
                place(row, AfcColumn, afc[i]);
            lines.push_back(row);
        }
    }
    return lines;
}

} // namespace varno::nfl
