// SPDX-License-Identifier: MIT
#include "print/tab_stops.h"

#include <algorithm>

namespace varno::print {

namespace {

// Expands tabs into pen positions: tabbedPieces cuts the text at each tab, measures the piece
// before it and asks nextTabStop where the next piece starts, which falls back on nextMultiple for
// evenly spaced stops.
int nextMultiple(int x, int origin, int step) {
    if (step <= 0)
        return x;
    const int offset = x - origin;
    if (offset < 0)
        return origin;
    // The + 1 keeps the result strictly right of x, so a pen standing on a stop moves on: origin
    // 0, step 120 and x 120 give 240.
    return origin + (offset / step + 1) * step;
}

} // namespace

int nextTabStop(int x, const std::vector<int>& stops, int origin, int defaultStep) {
    if (stops.empty())
        return nextMultiple(x, origin, defaultStep);
    if (stops.size() == 1)
        return nextMultiple(x, origin, stops.front() > 0 ? stops.front() : defaultStep);
    for (int stop : stops) {
        // The first match in list order wins, so several stops have to be in ascending order.
        if (origin + stop > x)
            return origin + stop;
    }
    return nextMultiple(x, origin, defaultStep);
}

std::vector<TabbedPiece> tabbedPieces(std::string_view text, int x, const std::vector<int>& stops,
                                      int origin, int defaultStep,
                                      const std::function<int(std::string_view)>& widthOf) {
    std::vector<TabbedPiece> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t tab = text.find('\t', start);
        const std::string_view piece = text.substr(
            start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        pieces.push_back({piece, x});
        if (tab == std::string_view::npos)
            return pieces;
        x = nextTabStop(x + widthOf(piece), stops, origin, defaultStep);
        start = tab + 1;
    }
}

} // namespace varno::print
