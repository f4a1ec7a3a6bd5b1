// SPDX-License-Identifier: MIT
#include "nfl/division_standings.h"

#include <algorithm>

#include "core/format_text.h"

namespace varno::nfl {

namespace {

// The printed page is this wide; the AFC column starts at its middle.
constexpr std::size_t PrintWidth = 91;
// Offsets count from 0. A team line with one-digit losses and ties is 34 characters, so the NFC
// column normally ends at offset 34 and leaves a gap before 41.
constexpr std::size_t NfcColumn = 1, AfcColumn = 41;

// A percentage as a fraction of halves over twice the games: a win two halves and, where
// a tie counts half, a tie one (otherwise ties are left out); no decisions are 0 / 1.
struct HalvesPct {
    long halves, twiceGames;
};

HalvesPct halvesPct(int won, int lost, int tied, bool tieCountsHalf = true) {
    const long games = tieCountsHalf ? long(won) + lost + tied : long(won) + lost;
    return {2L * won + (tieCountsHalf ? tied : 0), games > 0 ? 2 * games : 1};
}

// The percentage in thousandths, an exact half rounded up: the value the text shows.
int pctThousandths(int won, int lost, int tied, bool tieCountsHalf) {
    const HalvesPct pct = halvesPct(won, lost, tied, tieCountsHalf);
    return int((2000 * pct.halves + pct.twiceGames) / (2 * pct.twiceGames));
}

int pctThousandths(int won, int lost) {
    return pctThousandths(won, lost, 0, false);
}

// -1, 0 or 1 as a is below, equal to or above b.
int comparePct(HalvesPct a, HalvesPct b) {
    const long left = a.halves * b.twiceGames, right = b.halves * a.twiceGames;
    return left < right ? -1 : left > right ? 1 : 0;
}

// The order of a division where a tie counts half: the exact percentage, then the
// division percentage, then the points difference, then the team's number.
bool standsAbove(const TeamRecord& a, const TeamRecord& b) {
    if (const int c =
            comparePct(halvesPct(a.won, a.lost, a.tied), halvesPct(b.won, b.lost, b.tied)))
        return c > 0;
    if (const int c = comparePct(halvesPct(a.divisionWon, a.divisionLost, a.divisionTied),
                                 halvesPct(b.divisionWon, b.divisionLost, b.divisionTied)))
        return c > 0;
    const int differenceA = a.pointsFor - a.pointsAgainst,
              differenceB = b.pointsFor - b.pointsAgainst;
    if (differenceA != differenceB)
        return differenceA > differenceB;
    return a.team < b.team;
}

int points(std::int16_t stored) {
    return stored < 0 ? 0 : stored;
}

std::string abbreviation(const TeamRecord& r) {
    return std::string(r.league->teamText(r.team));
}

std::string printedTeamLine(const TeamRecord& r) {
    if (r.league == &league1995())
        return formatText("%-4s%2d-%d-%d%6s%5d%5d%4d-%d-%d", abbreviation(r).c_str(), r.won, r.lost,
                          r.tied, r.pct.c_str(), r.pointsFor, r.pointsAgainst, r.divisionWon,
                          r.divisionLost, r.divisionTied);
    // Seventeen games make two-digit losses common: the record stands right-aligned in
    // its six columns, so that "5-12-0" keeps the percentage under its heading as
    // "12-5-0" does (the 1995 page pushes such a line one column on).
    const std::string record = formatText("%d-%d-%d", r.won, r.lost, r.tied);
    return formatText("%-4s%6s%6s%5d%5d%4d-%d-%d", abbreviation(r).c_str(), record.c_str(),
                      r.pct.c_str(), r.pointsFor, r.pointsAgainst, r.divisionWon, r.divisionLost,
                      r.divisionTied);
}

std::vector<std::string> printedColumn(const Division& look, const std::vector<TeamRecord>& list) {
    std::vector<std::string> column{look.printedName, "", "Team W-L-T   Pct   PF   PA   Div", ""};
    for (const TeamRecord& record : list)
        column.push_back(printedTeamLine(record));
    return column;
}

// Over the row's spaces from `column` on, as far as the row reaches.
void place(std::string& row, std::size_t column, const std::string& text) {
    // The column must not lie past the row's end, or the subtraction wraps round and replace
    // throws. As many characters go in as come out, so the row keeps its width, and text too long
    // for it is cut.
    const std::size_t length = std::min(text.size(), row.size() - column);
    row.replace(column, length, text, 0, length);
}

} // namespace

const std::array<Division, DivisionCount> Divisions = {{
    {"NFC East", "          NFC EAST", {255, 0, 0}},
    {"NFC Central", "         NFC CENTRAL", {255, 255, 255}},
    {"NFC West", "          NFC WEST", {0, 0, 255}},
    {"AFC East", "          AFC EAST", {0, 255, 0}},
    {"AFC Central", "         AFC CENTRAL", {128, 128, 0}},
    {"AFC West", "          AFC WEST", {0, 128, 128}},
}};

// Light inks, each at least 7 : 1 against the black of its pane: the 1995 colours of
// the West divisions and the AFC Central (blue, teal, olive) would be hard to read.
const std::array<Division, 8> NflDivisions = {{
    {"NFC East", "          NFC EAST", {255, 96, 96}},
    {"NFC North", "          NFC NORTH", {255, 255, 255}},
    {"NFC South", "          NFC SOUTH", {255, 255, 0}},
    {"NFC West", "          NFC WEST", {96, 160, 255}},
    {"AFC East", "          AFC EAST", {0, 255, 0}},
    {"AFC North", "          AFC NORTH", {200, 200, 80}},
    {"AFC South", "          AFC SOUTH", {255, 112, 255}},
    {"AFC West", "          AFC WEST", {0, 220, 220}},
}};

std::span<const Division> divisionLooks(const League& league) {
    if (league.id == LeagueId::Nfl2002)
        return NflDivisions;
    return Divisions;
}

std::string pctText(int won, int lost) {
    return pctText(won, lost, 0, false);
}

std::string pctText(int won, int lost, int tied, bool tieCountsHalf) {
    const int thousandths = pctThousandths(won, lost, tied, tieCountsHalf);
    if (thousandths >= 1000)
        return "1.000";
    return formatText(" .%03d", thousandths);
}

TeamRecord teamRecord(const PoolSchedule& schedule, TeamId team) {
    const League& league = schedule.league();
    TeamRecord r;
    r.team = team;
    r.league = &league;
    const int division = league.divisionOf(team);
    for (int week = 1; week <= WeeksInFile; ++week) {
        for (int slot = 0; slot < league.slotsPerWeek; ++slot) {
            const GameRecord& game = schedule.game(week, slot);
            const TeamId winner = game.winnerValue();
            if ((game.visitor() != team && game.home() != team) || winner == NoTeam)
                continue;
            const TeamId opponent = game.visitor() == team ? game.home() : game.visitor();
            const bool inDivision = division >= 0 && league.divisionOf(opponent) == division;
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
    r.pct = pctText(r.won, r.lost, r.tied, league.tieCountsHalf);
    return r;
}

std::vector<TeamRecord> divisionList(const PoolSchedule& schedule, int division) {
    const League& league = schedule.league();
    std::vector<TeamRecord> list;
    for (TeamId team : league.divisions[std::size_t(division)].teams)
        list.push_back(teamRecord(schedule, team));
    if (league.tieCountsHalf) {
        std::sort(list.begin(), list.end(), standsAbove);
        return list;
    }
    // Ordered by the percentage as shown, so two that print alike stand by team number.
    std::sort(list.begin(), list.end(), [](const TeamRecord& a, const TeamRecord& b) {
        const int pa = pctThousandths(a.won, a.lost), pb = pctThousandths(b.won, b.lost);
        return pa != pb ? pa > pb : a.team > b.team;
    });
    return list;
}

DivisionLists divisionLists(const PoolSchedule& schedule) {
    DivisionLists lists;
    for (std::size_t d = 0; d < schedule.league().divisions.size(); ++d)
        lists.push_back(divisionList(schedule, int(d)));
    return lists;
}

std::string divisionLine(const TeamRecord& r) {
    return formatText("%-3s\t%2d\t%2d\t%2d\t%5s\t%3d\t%3d\t%d-%d-%d", abbreviation(r).c_str(),
                      r.won, r.lost, r.tied, r.pct.c_str(), r.pointsFor, r.pointsAgainst,
                      r.divisionWon, r.divisionLost, r.divisionTied);
}

Rect divisionPane(int division, int clientWidth, int clientHeight, int divisionCount) {
    const int rows = std::max(1, divisionCount / 2);
    const int w = clientWidth / 2, h = clientHeight / rows;
    const int column = division / rows, row = division % rows;
    return rectAt(column * w, row * h, w, h);
}

std::vector<std::string> nflStandingsPrintLines(const League& league, const DivisionLists& lists) {
    const std::string blank(PrintWidth, ' ');
    std::vector<std::string> lines{std::string(32, ' ') + "NFL STANDINGS", blank};
    // The NFC's divisions come first, the AFC's after them, as many of each.
    const std::span<const Division> looks = divisionLooks(league);
    const std::size_t pairs = std::min(lists.size(), looks.size()) / 2;
    for (std::size_t pair = 0; pair < pairs; ++pair) {
        if (pair > 0)
            lines.insert(lines.end(), 2, blank);
        const auto nfc = printedColumn(looks[pair], lists[pair]);
        const auto afc = printedColumn(looks[pair + pairs], lists[pair + pairs]);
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
