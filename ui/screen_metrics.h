// SPDX-License-Identifier: MIT
#pragma once
// Sizes other windows derive from: the screen, and apart from it the fixed-pitch system
// font, which only the windows listing in it need: loading a font the first window does
// not show would only delay the start.
#include <QFont>

#include "ui/help_placement.h"

class QWidget;

namespace varno::ui {

struct ScreenMetrics {
    int screenWidth = 0;
    int screenHeight = 0;
    int captionHeight = 0; // a window's title bar
    int menuBarHeight = 0;
    int scrollBarWidth = 0;
};

// Measured from the primary screen, the style and the application's font.
ScreenMetrics measureScreen();

struct FixedFontMetrics {
    int averageCharWidth = 0;
    int lineHeight = 0;       // character height plus external leading
    int doubleCharHeight = 0; // twice the character height
};

// Measured from QFontDatabase's fixed font.
FixedFontMetrics measureFixedFont();

// The fixed-pitch font the listings and all-picks lines use.
QFont fixedFont();

// What the window system draws around a top-level window. Before the window system has
// framed it, the frame is guessed from the style's title bar, so that the first
// placement already leaves room for it.
FrameMargins frameMarginsOf(const QWidget& window);

} // namespace varno::ui
