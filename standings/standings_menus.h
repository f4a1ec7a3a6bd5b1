// SPDX-License-Identifier: MIT
#pragma once
// WEEKLY_MENU and SEASON_MENU: the standings window's menu bar, its command ids and the
// help topic each kind of window opens; the season chart's menu bar and help topic.
#include <vector>

#include "dialogs/dialog_ids.h"

namespace varno::standings {

// A weekly window ranks one week (with its winner and tiebreaker); a season window the
// weeks up to one, the final standings included.
enum class StandingsKind { Weekly, Season };

namespace standings_menu {
inline constexpr int Print = dialog_ids::MenuPrint;
inline constexpr int Exit = dialog_ids::MenuExit;
inline constexpr int Consensus = 1301;
inline constexpr int Winner = 1302;
inline constexpr int Tiebreaker = 1303;
inline constexpr int Help = dialog_ids::Help;
} // namespace standings_menu

inline constexpr int WeeklyHelpTopic = 40;
inline constexpr int SeasonHelpTopic = 50;
inline constexpr int ChartHelpTopic = 202;

int helpTopicFor(StandingsKind kind);

// One item of a drop-down menu; id 0 is a separator.
struct MenuItem {
    int id = 0;
    const char* text = "";
};
struct Menu {
    const char* title = "";
    std::vector<MenuItem> items;
};
// The drop-down menus in bar order, then the help command, which sits on the bar itself.
struct MenuBar {
    std::vector<Menu> menus;
    MenuItem help;
};

const MenuBar& standingsMenuBar(StandingsKind kind);
// File with Print and Exit, and Help! on the bar, as the other utilities' windows have.
const MenuBar& chartMenuBar();

} // namespace varno::standings
