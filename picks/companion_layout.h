// SPDX-License-Identifier: MIT
#pragma once
// The picks program's main window: its client area, the five stacked buttons and the
// menus, as data the window is built from.
#include <array>
#include <vector>

#include "core/rect.h"
#include "picks/companion_texts.h"

namespace varno::picks {

inline constexpr int ClientWidth = 160;
inline constexpr int ClientHeight = 200;
inline constexpr int ButtonHeight = 40;

struct CommandButton {
    int id;
    const char* caption;
    bool enabledAtStart;
};
// Top to bottom.
inline constexpr std::array<CommandButton, 5> CommandButtons{{
    {command::New, "&New", true},
    {command::Open, "&Open", true},
    {command::Save, "Sa&ve", false},
    {command::Review, "&Review", false},
    {command::Exit, "E&xit", true},
}};
// Button `row` fills the client area's width, each below the one before.
constexpr Rect buttonRect(int row) {
    return rectAt(0, row * ButtonHeight, ClientWidth, ButtonHeight);
}
// Over a season handed out, the line naming it lies under the buttons and the client
// area grows by its height; over the built-in season there is no such line.
inline constexpr int SeasonLineHeight = 20;
inline constexpr int SeasonLineId = 601;
constexpr Rect seasonLineRect() {
    return rectAt(0, ClientHeight, ClientWidth, SeasonLineHeight);
}

struct MenuEntry {
    int id; // 0: a separator
    const char* text;
};
struct CompanionMenu {
    const char* title;
    std::vector<MenuEntry> entries;
};
std::vector<CompanionMenu> companionMenus();

} // namespace varno::picks
