// SPDX-License-Identifier: MIT
#pragma once
// The program's icon: the window icon of every top-level window, the picture that the
// About box and the small prompts show, and the picture file the desktop's menus show.
#include <QIcon>
#include <QPixmap>

class QLabel;

namespace varno::ui {

class ControlHost;

// Drawn rather than loaded, so every size is sharp and no resource can go missing.
QIcon programIcon();

// The icon drawn as a square picture of that many pixels a side (the desktop's picture
// file is drawn by this too, so it never differs from the windows' icon).
QPixmap programIconPixmap(int size);

// The id of a dialog's icon control; like other statics nothing addresses it by id.
inline constexpr int ProgramIconId = -1;

// Adds the icon control to a dialog at the given place in dialog units; the picture
// fills the smaller side of that place.
QLabel* addProgramIcon(ControlHost& host, int x, int y, int width, int height);

} // namespace varno::ui
