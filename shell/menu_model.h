// SPDX-License-Identifier: MIT
#pragma once
// The main window's menu bar "MainMenu": every item with its id, text, check mark and
// greyed state. The Qt window builds its menus from this and mirrors state changes.
#include <string>
#include <vector>

namespace varno::shell {

struct MenuItem {
    int id = 0; // 0 for a separator
    std::string text;
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
    bool separator() const { return id == 0; }
};

struct Menu {
    std::string title;
    std::vector<MenuItem> items;
    bool rightAligned = false; // Help sits at the right end of the bar
};

class MenuModel {
public:
    // The menus as the resource defines them ("&Final Season Standings" greyed).
    MenuModel();

    const std::vector<Menu>& menus() const { return menus_; }
    // nullptr when no item has this id.
    const MenuItem* item(int id) const;

    void setEnabled(int id, bool enabled);
    // Checking cmd::PointSpreadSwitch also renames it: the program always sets it without
    // its underlined letter.
    void setChecked(int id, bool checked);

    // PointSpreadSwitch checked and SpreadEntry, SpreadMethod enabled exactly when the
    // feature is on.
    void showPointSpread(bool on);
    void showFinalStandings(bool weekSeventeenComplete);

    // The hint while item `id` is highlighted: string id + 1000, empty when none.
    static std::string hintFor(int id);

private:
    MenuItem* find(int id);
    std::vector<Menu> menus_;
};

inline constexpr const char* PointSpreadItemText = "Use Point-Spread Feature";

} // namespace varno::shell
