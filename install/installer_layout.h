// SPDX-License-Identifier: MIT
#pragma once
// Where the installer's windows and their contents go, in pixels.
#include <string_view>

namespace varno::install {

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Area&) const = default;
};

// The main window: 4/5 of the screen's width by 2/3 of its height, centred on it.
Area mainWindowArea(const Area& screen);
// The help window: 500 × 300, centred.
Area helpWindowArea(const Area& screen);

// The picture, stretched into the client area shrunk by 150 left and right and 100 top
// and bottom, moved 20 down.
Area pictureArea(int clientWidth, int clientHeight);

// The two headline lines, navy, centred across the client area at these heights.
inline constexpr int HeadlinePixels = 48;
inline constexpr int HeadlineTopY = 0;
inline constexpr int HeadlineBottomY = 40;
inline constexpr unsigned HeadlineColor = 0x000080;
inline constexpr unsigned WindowColor = 0xC0C0C0; // light grey

// The status line along the bottom of the client area, one line of its font high.
Area statusLineArea(int clientWidth, int clientHeight, int lineHeight);

// The help window's lines: line i at x = 5, y = 15 × i, scrolled in units of 8 × 15
// pixels over 80 × 60 units.
inline constexpr int HelpLineX = 5;
inline constexpr int HelpLineHeight = 15;
inline constexpr int HelpUnitWidth = 8;
inline constexpr int HelpUnitHeight = 15;
inline constexpr int HelpColumns = 80;
inline constexpr int HelpRows = 60;

// The last scroll position in units, so the last unit of the range can be brought into a
// view of `visiblePixels`.
int helpScrollMaximum(int units, int unitPixels, int visiblePixels);

} // namespace varno::install
