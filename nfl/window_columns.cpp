// SPDX-License-Identifier: MIT
#include "nfl/window_columns.h"

#include "nfl/common_opponents.h"
#include "nfl/division_standings.h"
#include "print/tab_stops.h"

namespace varno::nfl {

namespace {

// Turns tabbed text into pieces with pixel positions and draws nothing itself. Both public placing
// functions send their lines through one helper, which splits at the tabs and appends to the
// caller's list, so pieces come out in line order. Font measurements come in through ColumnFont,
// whose widthOf must be callable.
void placeLine(std::vector<PlacedPiece>& placed, std::string_view line, int x, int y,
               const std::vector<int>& stops, int origin, int defaultStep, const ColumnFont& font) {
    for (const print::TabbedPiece& piece :
         print::tabbedPieces(line, x, stops, origin, defaultStep, font.widthOf))
        placed.push_back({piece.text, piece.x, y});
}

} // namespace

// The added 32 is half the divisor, so the result rounds to the nearest pixel: eight zeros
// measuring 80 give 2432 / 64 = 38 for an exact 37.5.
int divisionTabStep(const ColumnFont& font) {
    // Eight characters measured at once keep the fraction of a pixel one would lose.
    return (30 * font.widthOf("00000000") + 32) / 64;
}

std::vector<PlacedPiece> divisionPaneText(const std::vector<std::string>& teamLines,
                                          const ColumnFont& font, int textHeight) {
    const std::vector<int> stops{divisionTabStep(font)};
    const int x = font.averageCharWidth;
    // The blank lines around the heading go first, the one above it, then the one below.
    const int teams = int(teamLines.size());
    // With 5 teams and 16-pixel lines, both blanks need 128 pixels and the lower one alone 112. At
    // a height of 120 the heading sits at 0 and the teams start at 32.
    const bool roomAbove = (3 + teams) * font.lineHeight <= textHeight;
    const bool roomBelow = (2 + teams) * font.lineHeight <= textHeight;
    const int top = roomAbove ? font.lineHeight : 0;
    std::vector<PlacedPiece> placed;
    placeLine(placed, DivisionHeading, x, top, stops, 0, stops.front(), font);
    int y = top + (roomBelow ? 2 : 1) * font.lineHeight;
    for (const std::string& line : teamLines) {
        placeLine(placed, line, x, y, stops, 0, stops.front(), font);
        y += font.lineHeight;
    }
    return placed;
}

std::vector<int> stopsInPixels(const std::vector<int>& dialogUnits, int averageCharWidth) {
    std::vector<int> pixels;
    // Multiplying before dividing keeps quarter characters: a stop of 32 at width 7 gives 56.
    for (int stop : dialogUnits)
        pixels.push_back(stop * averageCharWidth / 4);
    return pixels;
}

std::vector<PlacedPiece> commonOpponentsHeadingText(int x, const ColumnFont& font) {
    std::vector<PlacedPiece> placed;
    placeLine(placed, CommonOpponentsHeading, x, 0,
              stopsInPixels(CommonOpponentsHeadingStops, font.averageCharWidth), x,
              8 * font.averageCharWidth, font);
    return placed;
}

} // namespace varno::nfl
