// SPDX-License-Identifier: MIT
#pragma once
// The season chart on the print-device interface: where its title, axes, lines and
// legend go in a rectangle, and the drawing. The window paints it and the printout
// prints it with this same code, each on its own device.
#include <array>
#include <string>
#include <vector>

#include "core/colors.h"
#include "print/print_device.h"
#include "standings/season_chart.h"

namespace varno::standings {

// The leaders stand out in strong colours on broad lines; everybody else is drawn thin
// in softer colours, so that a pool of 150 stays readable; the consensus player is a
// dashed dark grey. Colours repeat when there are more lines than colours.
inline constexpr std::array<Rgb, 6> LeaderColours{
    {{200, 0, 0}, {0, 50, 210}, {0, 140, 0}, {170, 0, 170}, {215, 105, 0}, {0, 130, 140}}};
inline constexpr std::array<Rgb, 10> OtherColours{{{120, 160, 220},
                                                   {230, 150, 120},
                                                   {130, 195, 130},
                                                   {200, 150, 210},
                                                   {215, 185, 90},
                                                   {110, 195, 195},
                                                   {235, 135, 170},
                                                   {165, 165, 225},
                                                   {170, 200, 110},
                                                   {205, 160, 130}}};
inline constexpr Rgb ConsensusColour{70, 70, 70};
inline constexpr Rgb GridColour{215, 215, 215};

inline constexpr const char* ChartWeekAxisText = "WEEK";
inline constexpr const char* ChartTotalAxisText = "CORRECT PICKS";
inline constexpr const char* ChartMoreFormat = "and %d more";

// The pen of a line: `rank` counts the lines of its kind (leaders, the others) before
// it, which picks its colour; widths follow the device's resolution.
print::Pen seriesPen(const ChartSeries& series, int rank, int pixelsPerInch);
// The pen of every line of a chart, in the chart's order.
std::vector<print::Pen> seriesPens(const SeasonChart& chart, int pixelsPerInch);

struct LegendEntry {
    Rect box;
    int series = -1; // index into the chart's series; -1 for the "and N more" entry
};

struct ChartLayout {
    print::FontSpec titleFont;
    print::FontSpec textFont;
    print::FontSpec legendFont; // leaders' names in its bold form
    Rect titleBox;
    Rect subtitleBox; // who leads
    Rect plot;        // the axes run along its left and bottom edges
    int textLine = 0; // height of a line of textFont
    int lastWeek = 0;
    int yMax = 1;  // the total at the top of the plot
    int yStep = 1; // between the total axis's marks
    int weekLabelEvery = 1;
    int weekLabelWidth = 0;          // the box a week's number is centred in
    std::vector<LegendEntry> legend; // in the chart's order, down each column in turn
    int legendHidden = 0;            // players left out for want of room
    int sampleWidth = 0;             // the line beside each name in the legend

    // Week 0 is the start of the season, where every line begins at 0.
    int x(int week) const;
    int y(int total) const;
};

// Lays the chart out in `area` with fonts sized for the device and the area.
ChartLayout layOutSeasonChart(print::PrintDevice& device, const Rect& area,
                              const SeasonChart& chart);
// Draws it all in `area`; the device's font and pen are as before afterwards.
void drawSeasonChart(print::PrintDevice& device, const Rect& area, const SeasonChart& chart,
                     const std::string& title);

} // namespace varno::standings
