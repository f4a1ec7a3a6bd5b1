#pragma once
// The main window's commands: their ids, and what each checks before its feature starts.
#include <string>
#include <vector>

namespace varno::shell {

namespace cmd {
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
inline constexpr int Exit = 24340;
} // namespace cmd

inline constexpr int NoWeekPrompt = -1;

struct CommandSpec {
    int id;
    bool needsPlayers; // refused with string 18 while the list holds at most one record
    int weekPrompt;    // week-prompt number 0..8, or NoWeekPrompt
};

// The whole table, in menu order; nullptr for an id the main window does not handle.
const std::vector<CommandSpec>& commandTable();
const CommandSpec* findCommand(int id);

// One of the nine command buttons, top to bottom.
struct CommandButton {
    int id;
    int captionString;
    int hintString;
};
const std::vector<CommandButton>& commandButtons();

inline constexpr int ButtonWidth = 168;
inline constexpr int ButtonHeight = 30;

} // namespace varno::shell
