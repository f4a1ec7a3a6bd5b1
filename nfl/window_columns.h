// SPDX-License-Identifier: MIT
#pragma once
// Where the NFL utility windows put the columns of their tabbed text: a division pane's
// heading and team lines, and the common-opponents heading over its list.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace varno::nfl {

// Widths and heights of the fixed-pitch font the text is drawn in.
struct ColumnFont {
    int averageCharWidth = 0;
    int lineHeight = 0;
    std::function<int(std::string_view)> widthOf;
};

// The panes' columns were set for a font 8 pixels wide with a stop every 30 pixels: in
// any other font the stops keep that proportion to its characters' real width (which a
// font's average width may exceed), as otherwise a heading word one character longer
// than its values (" Pct" over " .667") lands a stop further on.
int divisionTabStep(const ColumnFont& font);

// One tab-separated piece of a pane's text; y is the top of its line.
struct PlacedPiece {
    std::string_view text;
    int x = 0;
    int y = 0;
};

// The heading one character in and one line down, the team lines from the third line on,
// one line apart; the stops count from the pane's left edge. A pane too short for that
// (a small or scaled screen) gives up the line above the heading rather than its last
// team, and shorter still (the NFL's eight panes at scale 1.5) the line below it too.
// The pieces point into `teamLines` and the heading.
std::vector<PlacedPiece> divisionPaneText(const std::vector<std::string>& teamLines,
                                          const ColumnFont& font, int textHeight);

// The listing's tab stops in dialog units (quarter characters of the list's font).
inline const std::vector<int> CommonOpponentsListStops{32, 64, 96};
// The heading's: "Vis", "Home" and "Winner/Score" over the list's visitor, home and
// winner, and "at" between the two teams.
inline const std::vector<int> CommonOpponentsHeadingStops{32, 48, 64, 96};

// Stops in dialog units as pixels of a font of this average width, as the list takes
// them.
std::vector<int> stopsInPixels(const std::vector<int>& dialogUnits, int averageCharWidth);

// The pieces of the common-opponents heading, its text starting at x.
std::vector<PlacedPiece> commonOpponentsHeadingText(int x, const ColumnFont& font);

} // namespace varno::nfl
