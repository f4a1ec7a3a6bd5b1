#include "entry/all_picks_layout.h"

#include <algorithm>

#include "print/tab_stops.h"

namespace varno::entry {

std::vector<int> allPicksTabStops(int averageCharWidth) {
    std::vector<int> stops;
    for (int i = 0; i < AllPicksTabStopCount; ++i)
        stops.push_back((6 + 4 * i) * averageCharWidth);
    return stops;
}

int allPicksLeftMargin(int averageCharWidth) {
    return averageCharWidth / 4;
}

std::vector<int> allPicksPieceOffsets(std::string_view text, const AllPicksFont& font) {
    const std::vector<int> stops = allPicksTabStops(font.averageCharWidth);
    std::vector<int> offsets;
    int x = 0;
    for (std::size_t start = 0;;) {
        const std::size_t tab = text.find('\t', start);
        const std::string_view piece = text.substr(
            start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        offsets.push_back(x);
        x += font.widthOf(piece);
        if (tab == std::string_view::npos)
            break;
        x = print::nextTabStop(x, stops, 0, 8 * font.averageCharWidth);
        start = tab + 1;
    }
    return offsets;
}

int allPicksTextWidth(std::string_view text, const AllPicksFont& font) {
    const std::size_t lastTab = text.rfind('\t');
    const std::string_view last =
        lastTab == std::string_view::npos ? text : text.substr(lastTab + 1);
    return allPicksPieceOffsets(text, font).back() + font.widthOf(last);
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
