// SPDX-License-Identifier: MIT
#pragma once
// Where PicksWind puts its lines, in pixels of the fixed-pitch font: the tab stops, the
// window's size, which line lies under the mouse and where the dragged line is drawn.
#include <functional>
#include <string_view>
#include <vector>

#include "entry/all_picks.h"
#include "print/tab_stops.h"

namespace varno::entry {

// The font's average character width and its line height (character height plus
// leading), and the pixel width of a text without tabs.
struct AllPicksFont {
    int averageCharWidth = 0;
    int lineHeight = 0;
    std::function<int(std::string_view)> widthOf;
};

inline constexpr int AllPicksTabStopCount = 18;
// The window shows at most this many lines and scrolls the rest.
inline constexpr int AllPicksMostRows = 26;

// 18 stops at 6 + 4i average characters, measured from the start of the text.
std::vector<int> allPicksTabStops(int averageCharWidth);
// The text starts a quarter character in from the left edge.
int allPicksLeftMargin(int averageCharWidth);
// The tab-separated pieces of a line and where each starts, from the start of the text.
std::vector<print::TabbedPiece> allPicksPieces(std::string_view text, const AllPicksFont& font);
// Where each of those pieces starts.
std::vector<int> allPicksPieceOffsets(std::string_view text, const AllPicksFont& font);
// From the start of the text to the end of its last piece.
int allPicksTextWidth(std::string_view text, const AllPicksFont& font);

// The list area the window asks for: the widest line and four characters wide (the
// margin and the scroll bar come out of those), as high as the lines and two more, at
// most 26 lines.
struct AllPicksSize {
    int width = 0;
    int rows = 0;
};
AllPicksSize allPicksWantedSize(const AllPicks& picks, const AllPicksFont& font);
// As many of the wanted rows as fit in `height` pixels (at least one).
int allPicksRowsFitting(int wantedRows, int height, int lineHeight);

// The line under a point `y` pixels below the top of the list when `top` is the first
// line shown; lines above the list are negative.
int allPicksLineAt(int y, int lineHeight, int top);
// The top of the dragged line's copy: its own row moved as far as the mouse has moved.
int allPicksDraggedTop(int line, int top, int lineHeight, int startY, int y);
// The first line shown that keeps `line` in view with `rows` rows, scrolled no further
// than needed from `top`.
int allPicksTopShowing(int line, int top, int rows, int count);
// The last first line: the list scrolls no further than to show its last line.
int allPicksLastTop(int count, int rows);

} // namespace varno::entry
