// SPDX-License-Identifier: MIT
#include "shell/commands.h"

#include <algorithm>

#include "shell/command_actions.h"

namespace varno::shell {

// Week-prompt numbers: 0 picks, 1 results, 2 weekly standings, 3 season standings,
// 4 pick sheet, 5 tally sheet, 6 schedule, 7 Monday possibilities, 8 point spreads.
const std::vector<CommandSpec>& commandTable() {
    using namespace after;
    using namespace actions;
    // Built once, on the first call. The designated initialisers must keep the field order of
    // CommandSpec, and a field left out keeps its default, so an entry without run opens its
    // registered dialog or window. The order of the bits in after has no effect, because
    // MainProgram::afterCommand tests them in a fixed order. Results, for example, prompts for a
    // week, opens, then saves the schedule, recomputes the final standings and refreshes the
    // menus. Weekly standings for an incomplete week 5 are titled PARTIAL WEEKLY STANDINGS - WEEK
    // 5.
    static const std::vector<CommandSpec> table = {
        {.id = cmd::PicksEntry, .needsPlayers = true, .weekPrompt = 0, .after = SavePlayers},
        {.id = cmd::Results, .weekPrompt = 1, .after = SaveSchedule | FinalStandings | Menus},
        {.id = cmd::PickSheet, .weekPrompt = 4, .checkWeek = scheduleHoldsWeek},
        {.id = cmd::TallySheet, .needsPlayers = true, .weekPrompt = 5},
        {.id = cmd::WeeklyStandings,
         .needsPlayers = true,
         .weekPrompt = 2,
         .title = "WEEKLY STANDINGS FOR WEEK %d",
         .partialTitle = "PARTIAL WEEKLY STANDINGS - WEEK %d",
         .after = SavePlayersSettled},
        {.id = cmd::SeasonStandings,
         .needsPlayers = true,
         .weekPrompt = 3,
         .title = "SEASON STANDINGS THRU WEEK %d",
         .partialTitle = "PARTIAL SEASON STANDINGS - WEEK %d",
         .after = SavePlayersSettled},
        {.id = cmd::Roster,
         .title = "PLAYER ROSTER MAINTENANCE",
         .after = SavePlayers | PlayerCount},
        {.id = cmd::Schedule, .weekPrompt = 6, .after = SaveSchedule | FinalStandings | Menus},
        {.id = cmd::NflStandings, .title = "VARNO/Win NFL Standings"},
        {.id = cmd::CommonOpponents, .run = commonOpponents},
        {.id = cmd::MondayPossibilities,
         .needsPlayers = true,
         .weekPrompt = 7,
         .checkWeek = mondayResultMissing,
         .title = "Possible Winners"},
        {.id = cmd::WhoCanWin,
         .needsPlayers = true,
         .weekPrompt = 7,
         .title = "Who Can Still Win - Week %d"},
        {.id = cmd::SeasonChart, .needsPlayers = true, .title = "Season Chart"},
        {.id = cmd::FinalStandings,
         .title = "VARNO FINAL SEASON STANDINGS",
         .after = SavePlayersSettled},
        {.id = cmd::ResetPicks, .run = resetPicks},
        {.id = cmd::Colors},
        {.id = cmd::PointSpreadSwitch, .run = switchPointSpread, .after = Menus},
        {.id = cmd::SpreadEntry, .weekPrompt = 8, .needsPointSpread = true},
        {.id = cmd::SpreadMethod, .needsPointSpread = true},
        {.id = cmd::PrinterSetup},
        {.id = cmd::HelpContents, .run = helpContents},
        {.id = cmd::HelpSearch, .run = helpSearch},
        {.id = cmd::HelpHowDoI, .run = helpHowDoI},
        {.id = cmd::HelpGlossary, .run = helpGlossary},
        {.id = cmd::HelpErrors, .run = helpErrors},
        {.id = cmd::About},
        {.id = cmd::NewPlayersFile, .run = newPlayersFile, .after = PlayerCount},
        {.id = cmd::OpenPlayersFile, .run = openPlayersFile, .after = PlayerCount},
        {.id = cmd::SavePlayersFile, .run = savePlayersFile},
        {.id = cmd::SavePlayersFileAs, .run = savePlayersFileAs},
        {.id = cmd::ImportSeason, .after = SaveSchedule | FinalStandings | Menus},
        {.id = cmd::ExportSeason, .run = exportSeason},
        {.id = cmd::Exit, .run = exitProgram},
    };
    return table;
}

// Scans from the top, so a second entry with the same id would never be found.
// MainProgram::dispatch turns nullptr into false, while a command that was refused still gives
// true.
const CommandSpec* findCommand(int id) {
    const auto& table = commandTable();
    auto it = std::find_if(table.begin(), table.end(),
                           [id](const CommandSpec& command) { return command.id == id; });
    // The pointer stays good for the rest of the run, since the static table is const and never
    // grows.
    return it == table.end() ? nullptr : &*it;
}

// The entries match rows 0 to 8 of MainLayout::button; a tenth would fall below the column, which
// is ButtonRows buttons tall. Row r has caption string r + 1 and hint string 320 + r, so row 4,
// the weekly standings, has 5 and 324.
const std::vector<CommandButton>& commandButtons() {
    static const std::vector<CommandButton> buttons = {
        {cmd::PicksEntry, 1, 320}, {cmd::Results, 2, 321},         {cmd::PickSheet, 3, 322},
        {cmd::TallySheet, 4, 323}, {cmd::WeeklyStandings, 5, 324}, {cmd::SeasonStandings, 6, 325},
        {cmd::Roster, 7, 326},     {cmd::Schedule, 8, 327},        {cmd::Exit, 9, 328},
    };
    return buttons;
}

} // namespace varno::shell
