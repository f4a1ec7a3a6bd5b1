#include "shell/commands.h"

#include <algorithm>

namespace varno::shell {

// Week-prompt numbers: 0 picks, 1 results, 2 weekly standings, 3 season standings,
// 4 pick sheet, 5 tally sheet, 6 schedule, 7 Monday possibilities, 8 point spreads.
const std::vector<CommandSpec>& commandTable() {
    static const std::vector<CommandSpec> table = {
        {cmd::PicksEntry, true, 0},
        {cmd::Results, false, 1},
        {cmd::PickSheet, false, 4},
        {cmd::TallySheet, true, 5},
        {cmd::WeeklyStandings, true, 2},
        {cmd::SeasonStandings, true, 3},
        {cmd::Roster, false, NoWeekPrompt},
        {cmd::Schedule, false, 6},
        {cmd::NflStandings, false, NoWeekPrompt},
        {cmd::CommonOpponents, false, NoWeekPrompt},
        {cmd::MondayPossibilities, true, 7},
        {cmd::FinalStandings, false, NoWeekPrompt},
        {cmd::ResetPicks, false, NoWeekPrompt},
        {cmd::Colors, false, NoWeekPrompt},
        {cmd::PointSpreadSwitch, false, NoWeekPrompt},
        {cmd::SpreadEntry, false, 8},
        {cmd::SpreadMethod, false, NoWeekPrompt},
        {cmd::PrinterSetup, false, NoWeekPrompt},
        {cmd::HelpContents, false, NoWeekPrompt},
        {cmd::HelpSearch, false, NoWeekPrompt},
        {cmd::HelpHowDoI, false, NoWeekPrompt},
        {cmd::HelpGlossary, false, NoWeekPrompt},
        {cmd::HelpErrors, false, NoWeekPrompt},
        {cmd::About, false, NoWeekPrompt},
        {cmd::NewPlayersFile, false, NoWeekPrompt},
        {cmd::OpenPlayersFile, false, NoWeekPrompt},
        {cmd::SavePlayersFile, false, NoWeekPrompt},
        {cmd::SavePlayersFileAs, false, NoWeekPrompt},
        {cmd::Exit, false, NoWeekPrompt},
    };
    return table;
}

const CommandSpec* findCommand(int id) {
    const auto& table = commandTable();
    auto it = std::find_if(table.begin(), table.end(),
                           [id](const CommandSpec& command) { return command.id == id; });
    return it == table.end() ? nullptr : &*it;
}

const std::vector<CommandButton>& commandButtons() {
    static const std::vector<CommandButton> buttons = {
        {cmd::PicksEntry, 1, 320}, {cmd::Results, 2, 321},         {cmd::PickSheet, 3, 322},
        {cmd::TallySheet, 4, 323}, {cmd::WeeklyStandings, 5, 324}, {cmd::SeasonStandings, 6, 325},
        {cmd::Roster, 7, 326},     {cmd::Schedule, 8, 327},        {cmd::Exit, 9, 328},
    };
    return buttons;
}

} // namespace varno::shell
