// SPDX-License-Identifier: MIT
#pragma once
// What the standings windows and the season chart window share of their frames: the menu
// bar built from its model, and the place over the main window's client area.
#include "standings/standings_menus.h"

class QWidget;

namespace varno::ui {
class Window;
}

namespace varno::standings {

void addMenuBar(ui::Window& window, const MenuBar& bar);

// The whole window, frame and caption included, lies on the client area of `parent`, so
// a main window's menu bar stays in sight and in reach; without a parent it takes the
// middle two thirds of the screen. A window whose lines need `width` pixels is made at
// least that wide, as far as its screen allows.
void placeOverClientArea(QWidget& window, QWidget* parent, int width = 0);

} // namespace varno::standings
