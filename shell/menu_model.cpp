// SPDX-License-Identifier: MIT
#include "shell/menu_model.h"

#include "shell/commands.h"
#include "shell/string_table.h"

namespace varno::shell {

// Holds the menu bar as plain data and changes check marks, greyed states and one item's text by
// command id. The constructor fills the tree once; after that the setters reach an item through
// find, which walks the menus in order, and an id that no item has leaves the model unchanged.
// showPointSpread and showFinalStandings each turn one condition from the caller into the states
// of the items that depend on it, so the model never reads the pool itself.
MenuModel::MenuModel() {
    const MenuItem separator{};
    // The braces follow MenuItem's field order: id, text, checkable, checked, enabled.
    // PointSpreadSwitch's single true therefore makes it checkable but not yet checked, and the
    // last of FinalStandings' three false values greys it.
    menus_ = {
        {"&File",
         {{cmd::NewPlayersFile, "&New Players File"},
          {cmd::OpenPlayersFile, "&Open Players File"},
          {cmd::SavePlayersFile, "&Save Players File"},
          {cmd::SavePlayersFileAs, "Save Players File &As..."},
          separator,
          {cmd::PrinterSetup, "&Printer Setup"},
          {cmd::ImportSeason, "&Import Season..."},
          {cmd::ExportSeason, "Expor&t Season..."},
          separator,
          {cmd::Exit, "E&xit"}}},
        {"&Utilities",
         {{cmd::NflStandings, "&NFL Standings"},
          {cmd::CommonOpponents, "&Common opponents"},
          {cmd::MondayPossibilities, "&Monday possibilities"},
          {cmd::WhoCanWin, "Who can still &win"},
          {cmd::SeasonChart, "Season c&hart"},
          {cmd::ResetPicks, "&Reset Players' Picks"},
          {cmd::FinalStandings, "&Final Season Standings", false, false, false},
          separator,
          {cmd::Colors, "&Set Program Colors"}}},
        {"&Options",
         {{cmd::PointSpreadSwitch, "&Use Point-Spread Feature", true},
          separator,
          {cmd::SpreadEntry, "&Enter Point Spreads"},
          {cmd::SpreadMethod, "&Configure Point-Spread Method"}}},
        {"&Help",
         {{cmd::HelpContents, "&Contents"},
          {cmd::HelpSearch, "&Search for Help on..."},
          {cmd::HelpHowDoI, "How &do I..."},
          {cmd::HelpErrors, "&Error Messages"},
          {cmd::HelpGlossary, "&Glossary"},
          separator,
          {cmd::About, "&About VARNO/Win"}},
         true},
    };
}

// Separators all share id 0, so they are skipped and find(0) gives nullptr. The pointer leads into
// menus_, so a change made through it is a change of the model.
MenuItem* MenuModel::find(int id) {
    for (auto& menu : menus_)
        for (auto& item : menu.items)
            if (!item.separator() && item.id == id)
                return &item;
    return nullptr;
}

// The cast lets one search serve both kinds of caller: find itself changes nothing, and the result
// is const again.
const MenuItem* MenuModel::item(int id) const {
    return const_cast<MenuModel*>(this)->find(id);
}

void MenuModel::setEnabled(int id, bool enabled) {
    if (auto* found = find(id))
        found->enabled = enabled;
}

void MenuModel::setChecked(int id, bool checked) {
    auto* found = find(id);
    if (!found)
        return;
    found->checked = checked;
    if (id == cmd::PointSpreadSwitch)
        found->text = PointSpreadItemText;
}

// The spread items start enabled, so the model agrees with the setting only after this has been
// called once.
void MenuModel::showPointSpread(bool on) {
    setChecked(cmd::PointSpreadSwitch, on);
    setEnabled(cmd::SpreadEntry, on);
    setEnabled(cmd::SpreadMethod, on);
}

void MenuModel::showFinalStandings(bool weekSeventeenComplete) {
    setEnabled(cmd::FinalStandings, weekSeventeenComplete);
}

std::string MenuModel::hintFor(int id) {
    return loadString(id + strings::MenuHintOffset);
}

} // namespace varno::shell
