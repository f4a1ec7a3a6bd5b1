// SPDX-License-Identifier: MIT
#include "shell/string_table.h"

#include <algorithm>
#include <array>
#include <utility>

namespace varno::shell {
namespace {

// Looks up the shell's fixed texts by number. Both public functions go through find(), which scans
// the table from the start and hands back a pointer to the matching pair or nullptr; loadString
// turns that into a text and hasString into a yes or no. The table is constant and there is no
// other state, so calls may come in any order. A number must appear once, since the scan stops at
// the first match.
constexpr std::pair<int, const char*> Strings[] = {
    {1, "&Enter Players' Picks"},
    {2, "Enter &NFL Results"},
    {3, "&Print Pick Sheet"},
    {4, "Print &Tally Sheet"},
    {5, "&Weekly Standings"},
    {6, "&Season Standings"},
    {7, "&Roster Maintenance"},
    {8, "Schedule &Maintenance"},
    {9, "E&xit VARNO"},
    {18, "No Players in file.  Add them in Roster."},
    {19, "Schedule not complete for Week %d.\nCannot print Pick Sheet."},
    {20, "Result for Monday Night Game for Week %d\nalready entered.  Standings known."},
    {21, "Invalid team name."},
    {22, "Teams cannot be the same!"},
    {320, "Record players' picks"},
    {321, "Enter winner/scores of NFL games"},
    {322, "Print sheet for making picks"},
    {323, "Printout of all players' picks"},
    {324, "Players' standings for week"},
    {325, "Players' standings for season"},
    {326, "Add, delete, edit player info"},
    {327, "Enter/revise NFL schedule"},
    {328, "Quit Varno"},
    {1201, "Display NFL Standings"},
    {1202, "Records v. same opponents"},
    {1203, "Show who can win the week"},
    {1204, "Display final Varno standings"},
    {1205, "Erase ALL players' picks"},
    {1206, "Customize Varno colors"},
    {1207, "Who can still win, with any games open"},
    {1208, "Chart of every player's season total"},
    {1301, "Toggle point-spread feature on/off"},
    {1302, "Enter point-spreads for the week"},
    {1303, "Set method VARNO uses for point-spread"},
    {1353, "Select printer/change print settings"},
    {1901, "VARNO Help table of contents"},
    {1902, "Find help on a specific topic"},
    {1903, "Help on typical Varno functions"},
    {1905, "Definitions of VARNO terms"},
    {1906, "Explains many VARNO error messages"},
    {1909, "Display the VARNO About Box"},
    {25336, "Read schedule, results, spreads from CSV"},
    {25337, "Write schedule, results, spreads to CSV"},
    {10001, "System menu is active"},
    {25340, "Quit Varno for Windows"},
};

// The scan does not need the table sorted, and it is not: 10001 stands after 25337. For a plain
// array the iterator is itself a pointer, so a hit can be returned as it is and stays valid for
// the whole run.
const std::pair<int, const char*>* find(int id) {
    auto it = std::find_if(std::begin(Strings), std::end(Strings),
                           [id](const auto& entry) { return entry.first == id; });
    return it == std::end(Strings) ? nullptr : it;
}

} // namespace

// The text comes back as stored: the %d in 19 and 20 is still there for the caller to fill in. An
// unknown number gives an empty string; hasString tells whether the table has an entry.
std::string loadString(int id) {
    const auto* entry = find(id);
    return entry ? entry->second : std::string();
}

bool hasString(int id) {
    return find(id) != nullptr;
}

} // namespace varno::shell
