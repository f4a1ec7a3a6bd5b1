// SPDX-License-Identifier: MIT
#pragma once
// Where a tab character moves the pen, shared by every device that expands tabs.
#include <functional>
#include <string_view>
#include <vector>

namespace varno::print {

// The first stop to the right of x. Stops are measured from origin; no stops means one
// every defaultStep pixels, a single stop means one every that many pixels. Past the
// last of several stops the pen moves on to the next multiple of defaultStep.
int nextTabStop(int x, const std::vector<int>& stops, int origin, int defaultStep);

// One tab-separated piece of a text and the x it starts at.
struct TabbedPiece {
    std::string_view text;
    int x = 0;
};
// The pieces of `text` between its tabs: the first at x, each further one at the stop
// that follows the end of the one before (nextTabStop); widthOf measures a piece.
std::vector<TabbedPiece> tabbedPieces(std::string_view text, int x, const std::vector<int>& stops,
                                      int origin, int defaultStep,
                                      const std::function<int(std::string_view)>& widthOf);

} // namespace varno::print
