// SPDX-License-Identifier: MIT
#pragma once
// Sizes and places of the main window: derived from the screen at start-up, and the
// title, button column and frame laid out on every paint.
#include "shell/status_bar_model.h"

namespace varno::shell {

// 0.8 below 799 pixels of screen width, 1.0 up to 1199, 1.2 from 1200 on.
double screenScale(int screenWidth);
// Cell height of the title font: the integer part of 46 x scale.
int titleFontHeight(int screenWidth);

// Outer frame of the main window at start: a quarter of the screen in, half as wide,
// seven caption bars plus 300 high, centred vertically.
Rect mainWindowFrame(int screenWidth, int screenHeight, int captionHeight);

// Status-bar part widths for a main window of the given initial width: part 0 is a
// third of it plus 20, part 1 takes the rest.
int statusPartZeroWidth(int mainWindowWidth);

struct MainLayout {
    Rect column;                // the nine buttons, 168 wide
    Rect frame;                 // drawn 4 pixels outside the column, 278 tall
    Rect button(int row) const; // row 0..8
};
// From the client width and the height h of the drawn title: the column is centred and
// starts 1.5 x h (rounded) below the top.
MainLayout layoutMainWindow(int clientWidth, int titleHeight);

// The smallest client area that still shows the whole frame, its pen and a margin as
// wide as the pen, above a status bar `statusBarHeight` tall: shrunk further, the
// buttons would slide under the status bar. Right and bottom give the size.
Rect mainClientMinimum(int titleHeight, int statusBarHeight);

inline constexpr int FrameHeight = 278;
inline constexpr int FramePenWidth = 5;
inline constexpr int ButtonRows = 9;

} // namespace varno::shell
