// SPDX-License-Identifier: MIT
#include "entry/all_picks_layout.h"

#include <algorithm>

#include "print/tab_stops.h"

namespace varno::entry {

// Works out the pixel geometry of a tab-separated list from the numbers passed in, keeping no
// state between calls. Tab stops feed the splitting of a line into pieces, the end of the last
// piece gives the line's width, and the widest line gives the wanted size. The row functions turn
// mouse positions into line indexes and drawing positions, and the scroll functions hold the first
// shown line between 0 and the last top.
std::vector<int> allPicksTabStops(int averageCharWidth) {
    std::vector<int> stops;
    for (int i = 0; i < AllPicksTabStopCount; ++i)
        stops.push_back((6 + 4 * i) * averageCharWidth);
    return stops;
}

int allPicksLeftMargin(int averageCharWidth) {
    return averageCharWidth / 4;
}

std::vector<print::TabbedPiece> allPicksPieces(std::string_view text, const AllPicksFont& font) {
    return print::tabbedPieces(text, 0, allPicksTabStops(font.averageCharWidth), 0,
                               8 * font.averageCharWidth, font.widthOf);
}

std::vector<int> allPicksPieceOffsets(std::string_view text, const AllPicksFont& font) {
    std::vector<int> offsets;
    for (const print::TabbedPiece& piece : allPicksPieces(text, font))
        offsets.push_back(piece.x);
    return offsets;
}

int allPicksTextWidth(std::string_view text, const AllPicksFont& font) {
    // back() needs at least one piece, so this relies on tabbedPieces giving one even for an empty
    // text.
    const print::TabbedPiece last = allPicksPieces(text, font).back();
    return last.x + font.widthOf(last.text);
}

AllPicksSize allPicksWantedSize(const AllPicks& picks, const AllPicksFont& font) {
    int widest = 0;
    for (int i = 0; i < picks.count(); ++i)
        widest = std::max(widest, allPicksTextWidth(picks.text(i), font));
    return {widest + 4 * font.averageCharWidth, std::min(picks.count() + 2, AllPicksMostRows)};
}

int allPicksRowsFitting(int wantedRows, int height, int lineHeight) {
    if (lineHeight <= 0)
        return std::max(wantedRows, 1);
    return std::max(1, std::min(wantedRows, height / lineHeight));
}

int allPicksLineAt(int y, int lineHeight, int top) {
    if (lineHeight <= 0)
        return top;
    // Rounded down, so that the row just above the list is -1 and not 0.
    const int row = y >= 0 ? y / lineHeight : -((-y + lineHeight - 1) / lineHeight);
    // With a lineHeight of 16, y = -16 gives row -1 and y = -17 gives row -2.
    return top + row;
}

int allPicksDraggedTop(int line, int top, int lineHeight, int startY, int y) {
    return (line - top) * lineHeight + (y - startY);
}

int allPicksTopShowing(int line, int top, int rows, int count) {
    if (line < top)
        top = line;
    else if (rows > 0 && line >= top + rows)
        top = line - rows + 1;
    return std::clamp(top, 0, allPicksLastTop(count, rows));
}

int allPicksLastTop(int count, int rows) {
    return std::max(0, count - std::max(rows, 1));
}

} // namespace varno::entry
