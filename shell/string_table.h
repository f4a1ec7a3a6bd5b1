// SPDX-License-Identifier: MIT
#pragma once
// The numbered texts of the main program that the shell itself shows: button captions
// and hints, command refusals, menu-item hints and the system-menu hint.
#include <string>

namespace varno::shell {

// The text of string `id`, or the empty text when the table has none.
std::string loadString(int id);
// True when the table holds string `id`.
bool hasString(int id);

namespace strings {
inline constexpr int NoPlayers = 18;
inline constexpr int ScheduleIncomplete = 19;
inline constexpr int MondayResultKnown = 20;
inline constexpr int InvalidTeam = 21;
inline constexpr int SameTeams = 22;
inline constexpr int SystemMenuActive = 10001;
// Menu items show string (item id + 1000) while highlighted.
inline constexpr int MenuHintOffset = 1000;
} // namespace strings

} // namespace varno::shell
