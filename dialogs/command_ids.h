// SPDX-License-Identifier: MIT
#pragma once
// The main window's command ids: its buttons and menu items. A feature's window layer
// registers its dialog or window under its command's id, so the ids sit below every
// feature.
namespace varno::cmd {

inline constexpr int PicksEntry = 101;
inline constexpr int Results = 102;
inline constexpr int PickSheet = 103;
inline constexpr int TallySheet = 104;
inline constexpr int WeeklyStandings = 105;
inline constexpr int SeasonStandings = 106;
inline constexpr int Roster = 107;
inline constexpr int Schedule = 108;
inline constexpr int NflStandings = 201;
inline constexpr int CommonOpponents = 202;
inline constexpr int MondayPossibilities = 203;
inline constexpr int FinalStandings = 204;
inline constexpr int ResetPicks = 205;
inline constexpr int Colors = 206;
inline constexpr int WhoCanWin = 207;
inline constexpr int SeasonChart = 208;
inline constexpr int PointSpreadSwitch = 301;
inline constexpr int SpreadEntry = 302;
inline constexpr int SpreadMethod = 303;
inline constexpr int PrinterSetup = 353;
inline constexpr int HelpContents = 901;
inline constexpr int HelpSearch = 902;
inline constexpr int HelpHowDoI = 903;
inline constexpr int HelpGlossary = 905;
inline constexpr int HelpErrors = 906;
inline constexpr int About = 909;
inline constexpr int NewPlayersFile = 24329;
inline constexpr int OpenPlayersFile = 24330;
inline constexpr int SavePlayersFile = 24333;
inline constexpr int SavePlayersFileAs = 24334;
inline constexpr int ImportSeason = 24336;
inline constexpr int ExportSeason = 24337;
inline constexpr int Exit = 24340;

} // namespace varno::cmd
