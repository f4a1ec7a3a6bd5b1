// SPDX-License-Identifier: MIT
#include "shell/main_layout.h"

#include <cmath>

#include "shell/commands.h"

namespace varno::shell {

// Computes the main window's geometry from the screen, caption and title heights, keeping no
// state. The frame is laid out around the button column, and the smallest client size is derived
// from that same layout, so a change to the column or frame carries over to the minimum.
double screenScale(int screenWidth) {
    if (screenWidth < 799)
        return 0.8;
    if (screenWidth < 1200)
        return 1.0;
    return 1.2;
}

int titleFontHeight(int screenWidth) {
    // 46 x 0.8 and 46 x 1.2 are not exact in binary: round a hair up before cutting.
    return int(46 * screenScale(screenWidth) + 1e-9);
}

Rect mainWindowFrame(int screenWidth, int screenHeight, int captionHeight) {
    const int width = screenWidth / 2;
    const int height = 7 * captionHeight + 300;
    const int x = screenWidth / 4;
    const int y = (screenHeight - height) / 2;
    return Rect{x, y, x + width, y + height};
}

int statusPartZeroWidth(int mainWindowWidth) {
    return mainWindowWidth / 3 + 20;
}

Rect MainLayout::button(int row) const {
    const int top = column.top + ButtonHeight * row;
    return Rect{column.left, top, column.left + ButtonWidth, top + ButtonHeight};
}

MainLayout layoutMainWindow(int clientWidth, int titleHeight) {
    MainLayout layout;
    const int left = (clientWidth - ButtonWidth) / 2;
    const int top = int(std::lround(1.5 * titleHeight));
    // With a title 37 high, 55.5 rounds to a top of 56; the column then ends at 56 + 9 x 30 = 326
    // and the frame runs from 52 to 330.
    layout.column = Rect{left, top, left + ButtonWidth, top + ButtonHeight * ButtonRows};
    layout.frame = Rect{left - 4, top - 4, left + ButtonWidth + 4, top - 4 + FrameHeight};
    return layout;
}

Rect mainClientMinimum(int titleHeight, int statusBarHeight) {
    // A client width of 0 will do: it only shifts the frame sideways, leaving its width and bottom
    // unchanged.
    const Rect frame = layoutMainWindow(0, titleHeight).frame;
    const int width = frame.width() + 4 * FramePenWidth;
    const int height = frame.bottom + 2 * FramePenWidth + statusBarHeight;
    return rectAt(0, 0, width, height);
}

} // namespace varno::shell
