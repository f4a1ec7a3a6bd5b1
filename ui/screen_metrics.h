#pragma once
// Sizes other windows derive from: the screen and the fixed-pitch system font.
#include <QFont>

namespace varno::ui {

struct ScreenMetrics {
    int screenWidth = 0;
    int screenHeight = 0;
    int averageCharWidth = 0; // of the fixed-pitch font
    int lineHeight = 0;       // character height plus external leading
    int doubleCharHeight = 0; // twice the character height
    int captionHeight = 0;    // a window's title bar
    int menuBarHeight = 0;
    int scrollBarWidth = 0;
};

// Measured from the primary screen and QFontDatabase's fixed font.
ScreenMetrics measureScreen();

// The fixed-pitch font the listings and all-picks lines use.
QFont fixedFont();

} // namespace varno::ui
