// SPDX-License-Identifier: MIT
#include "standings/season_chart_drawing.h"

#include <algorithm>

#include "core/format_text.h"

namespace varno::standings {

using print::FontHandle;
using print::FontSpec;
using print::HAlign;
using print::Pen;
using print::PrintDevice;
using print::VAlign;

namespace {

// Raises a height below 1 to 1, since the callers work their heights out by integer division from
// the device's resolution and the area.
FontSpec chartFont(int height, int weight) {
    FontSpec font;
    font.face = "Arial";
    font.height = std::max(1, height);
    font.weight = weight;
    font.pitch = print::Pitch::Variable;
    font.family = print::FontFamily::Swiss;
    return font;
}

// Takes the description by value, so the caller's own stays as it was. The legend is both measured
// and drawn through this, which keeps the two in step.
FontSpec boldOf(FontSpec font) {
    font.weight = 700;
    return font;
}

// A font made from a description and selected for the scope's lifetime.
class FontScope {
public:
    // The device hands back the font that was selected before, and the destructor needs it to undo
    // the selection.
    FontScope(PrintDevice& device, const FontSpec& font)
        : device_(device), previous_(device.selectFont(device.createFont(font))) {}
    // Selecting the previous font returns the scope's own font, which is then deleted. Code inside
    // the scope that selects another font must put this one back first, or the wrong font is
    // deleted here.
    ~FontScope() { device_.deleteFont(device_.selectFont(previous_)); }
    // A copy would restore and delete the same font a second time.
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

    // At least 1, because the layout divides by a line's height when it works out how many legend
    // rows fit.
    int line() const {
        const print::FontMetrics metrics = device_.fontMetrics();
        return std::max(1, metrics.height + metrics.externalLeading);
    }
    int averageChar() const { return std::max(1, device_.fontMetrics().averageCharWidth); }

private:
    PrintDevice& device_;
    FontHandle previous_;
};

// The smallest round step that divides 0..highest into at most `room` intervals.
int totalStep(int highest, int room) {
    // Takes the first step whose interval count, rounded up, fits. For highest 47 and room 6 the
    // steps 1, 2 and 5 need 47, 24 and 10 intervals; 10 needs 5 and is returned. `room` must be at
    // least 1.
    for (const int step : {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500})
        if ((highest + step - 1) / step <= room)
            return step;
    // Past the table the step is the plain quotient rounded up: 6000 in 10 intervals needs 12
    // steps of 500, so the step becomes 600.
    return (highest + room - 1) / room;
}

// Which lines the legend names: all of them where there is room, else the best ranked
// and the consensus player, then a count of the rest (index -1).
std::vector<int> legendSeries(const SeasonChart& chart, int capacity) {
    const int count = int(chart.series.size());
    std::vector<int> shown;
    if (count <= capacity) {
        for (int i = 0; i < count; ++i)
            shown.push_back(i);
        return shown;
    }
    const auto consensus = std::find_if(chart.series.begin(), chart.series.end(),
                                        [](const ChartSeries& series) { return series.consensus; });
    // One place is held for the count and one for the consensus player if there is one. With a
    // capacity of 10 and 150 lines including the consensus player, 8 ranked players are named,
    // then the consensus player, then the count.
    const int keep = std::max(0, capacity - 1 - int(consensus != chart.series.end()));
    for (int i = 0; i < count && int(shown.size()) < keep; ++i)
        if (!chart.series[std::size_t(i)].consensus)
            shown.push_back(i);
    // With a single place the count takes it, and the consensus player is among those counted.
    if (consensus != chart.series.end() && capacity > 1)
        shown.push_back(int(consensus - chart.series.begin()));
    shown.push_back(-1);
    return shown;
}

// Sizes in device units for one legend font. An entry is the line sample, a gap, the name, a gap
// and the total, in that order.
struct LegendMeasure {
    int line = 0;
    int sample = 0;
    int gap = 0;
    int totalWidth = 0;
    int entryWidth = 0;
    int columnGap = 0;
};

LegendMeasure measureLegend(PrintDevice& device, const FontSpec& font, const SeasonChart& chart) {
    // Measured in bold although most names may be drawn regular, because any name can be a
    // leader's and all entries share one width.
    const FontScope scope(device, boldOf(font));
    LegendMeasure measure;
    measure.line = scope.line();
    measure.gap = scope.averageChar();
    measure.sample = 3 * measure.gap;
    measure.columnGap = 2 * measure.gap;
    // Starts from the "more" text with the full number of lines, which has at least as many digits
    // as the number finally left out.
    int nameWidth = device.textWidth(formatText(ChartMoreFormat, int(chart.series.size())));
    for (const ChartSeries& series : chart.series)
        nameWidth = std::max(nameWidth, device.textWidth(series.name));
    // Room for two digits at least, and for more once the highest total reaches 100.
    measure.totalWidth = device.textWidth(std::to_string(std::max(99, chart.highestTotal())));
    measure.entryWidth =
        measure.sample + measure.gap + nameWidth + measure.gap + measure.totalWidth;
    return measure;
}

// Starts at week 0 with total 0, then visits each week's point. The series must hold at least
// `lastWeek` totals, as week w is read from totals[w - 1].
void drawPolyline(PrintDevice& device, const ChartLayout& layout, const ChartSeries& series) {
    device.moveTo(layout.x(0), layout.y(0));
    for (int week = 1; week <= layout.lastWeek; ++week)
        device.lineTo(layout.x(week), layout.y(series.totals[std::size_t(week - 1)]));
}

// Writes in whatever font is selected, so the caller must have selected the layout's text font;
// the boxes here are sized by that font's line height.
void drawAxes(PrintDevice& device, const ChartLayout& layout, const Rect& area,
              const SeasonChart& chart) {
    const Rect& plot = layout.plot;
    const int line = layout.textLine;
    // The same formula as in layOutSeasonChart, which reserves the space for the marks. Change
    // both together, or the numbers leave the room kept for them.
    const int tick = std::max(1, line / 4);
    if (!chart.empty()) {
        device.setPen({GridColour});
        // Starts one step up because the week axis itself is the zero line. The grid goes first so
        // that the axes and the players' lines are drawn over it.
        for (int total = layout.yStep; total <= layout.yMax; total += layout.yStep) {
            device.moveTo(plot.left, layout.y(total));
            device.lineTo(plot.right, layout.y(total));
        }
    }
    device.setPen({});
    device.moveTo(plot.left, plot.top);
    device.lineTo(plot.left, plot.bottom);
    device.lineTo(plot.right, plot.bottom);
    // The box ends a full line above the plot, which leaves the half line that the top mark's
    // number needs.
    device.drawTextInRect({area.left, plot.top - 2 * line, area.right, plot.top - line},
                          ChartTotalAxisText, {HAlign::Left, VAlign::Center});
    device.drawTextInRect(
        {plot.left, plot.bottom + tick + line, plot.right, plot.bottom + tick + 2 * line},
        ChartWeekAxisText, {HAlign::Center, VAlign::Center});
    if (chart.empty())
        return;
    // `yMax` is a multiple of `yStep`, so the last number stands at the very top of the plot.
    for (int total = 0; total <= layout.yMax; total += layout.yStep) {
        const int y = layout.y(total);
        device.drawTextInRect({area.left, y - line / 2, plot.left - tick, y - line / 2 + line},
                              std::to_string(total), {HAlign::Right, VAlign::Center, false});
    }
    for (int week = 1; week <= layout.lastWeek; ++week) {
        const int x = layout.x(week);
        device.moveTo(x, plot.bottom);
        device.lineTo(x, plot.bottom + tick);
        // Every week gets a mark, but only multiples of the interval get a number: with 2 and 17
        // weeks, the numbers run 2, 4 and so on to 16.
        if (week % layout.weekLabelEvery != 0)
            continue;
        const int half = layout.weekLabelWidth / 2;
        device.drawTextInRect({x - half, plot.bottom + tick, x + half, plot.bottom + tick + line},
                              std::to_string(week), {HAlign::Center, VAlign::Top, false});
    }
}

void drawLegend(PrintDevice& device, const ChartLayout& layout, const SeasonChart& chart,
                const std::vector<Pen>& pens) {
    const FontHandle regular = device.createFont(layout.legendFont);
    const FontHandle bold = device.createFont(boldOf(layout.legendFont));
    const FontHandle previous = device.selectFont(regular);
    // The sample was measured as three gaps, so a third of it gives back the gap used in the
    // entry's width.
    const int gap = std::max(1, layout.sampleWidth / 3);
    for (const LegendEntry& entry : layout.legend) {
        const Rect& box = entry.box;
        const Rect text{box.left + layout.sampleWidth + gap, box.top, box.right, box.bottom};
        // The count has no sample line and no total. The regular font is selected again because
        // the entry before it may have been a leader in bold.
        if (entry.series < 0) {
            device.selectFont(regular);
            device.drawTextInRect(text, formatText(ChartMoreFormat, layout.legendHidden),
                                  {HAlign::Left, VAlign::Center});
            continue;
        }
        // The entry's index serves both the series and the pens, so `pens` must be in the chart's
        // order, as seriesPens builds it.
        const ChartSeries& series = chart.series[std::size_t(entry.series)];
        const Pen& pen = pens[std::size_t(entry.series)];
        device.setPen(pen);
        // The line's rounded ends stay within the entry.
        const int middle = (box.top + box.bottom) / 2;
        device.moveTo(box.left + pen.width / 2, middle);
        device.lineTo(box.left + layout.sampleWidth - pen.width / 2, middle);
        device.selectFont(series.leader ? bold : regular);
        device.drawTextInRect(text, series.name, {HAlign::Left, VAlign::Center});
        // The total shares the name's box, set against its right edge; the entry's width was
        // measured to hold both. An empty chart lists names alone.
        if (!chart.empty())
            device.drawTextInRect(text, std::to_string(series.finalTotal()),
                                  {HAlign::Right, VAlign::Center});
    }
    // Both legend fonts must be out of use before they are deleted, so the earlier font is
    // selected first.
    device.selectFont(previous);
    device.deleteFont(regular);
    device.deleteFont(bold);
}

} // namespace

// The widths grow with resolution from a fixed minimum. At 96 pixels per inch the consensus, a
// leader and the others get 2, 3 and 1; at 600 they get 10, 18 and 6. The rank wraps round the
// colours, so a seventh leader has the first one's colour again.
Pen seriesPen(const ChartSeries& series, int rank, int pixelsPerInch) {
    if (series.consensus)
        return {ConsensusColour, std::max(2, pixelsPerInch / 60), print::LineStyle::Dashed};
    if (series.leader)
        return {LeaderColours[std::size_t(rank) % LeaderColours.size()],
                std::max(3, pixelsPerInch / 32)};
    return {OtherColours[std::size_t(rank) % OtherColours.size()], std::max(1, pixelsPerInch / 96)};
}

std::vector<Pen> seriesPens(const SeasonChart& chart, int pixelsPerInch) {
    std::vector<Pen> pens;
    int leaders = 0;
    int others = 0;
    // Leaders and the rest are counted apart, so the number of leaders doesn't shift the colours
    // of the others.
    for (const ChartSeries& series : chart.series)
        pens.push_back(seriesPen(series, series.leader ? leaders++ : others++, pixelsPerInch));
    return pens;
}

int ChartLayout::x(int week) const {
    // Multiplies before dividing, so rounding doesn't add up along the axis: in a plot 500 wide
    // with 17 weeks, week 5 is at 147, not 5 * 29 = 145. The last week falls exactly on the right
    // edge.
    return plot.left + week * plot.width() / std::max(1, lastWeek);
}

int ChartLayout::y(int total) const {
    // Device y grows downwards, so totals are taken off the bottom edge; `yMax` falls exactly on
    // the top edge.
    return plot.bottom - total * plot.height() / std::max(1, yMax);
}

// Works from the outside in: the fonts fix the title lines at the top, the legend takes its share
// from the bottom, and the plot gets what is left between them.
ChartLayout layOutSeasonChart(PrintDevice& device, const Rect& area, const SeasonChart& chart) {
    ChartLayout layout;
    layout.lastWeek = chart.lastWeek;
    // Type of about 16 and 11 points, smaller where the area is too small for them.
    const int lpy = device.pixelsPerInchY();
    // At 96 pixels per inch 11 points come to 14 pixels. An area 300 high cuts that to 10, and no
    // area takes it below 6.
    const int textHeight = std::max(6, std::min(lpy * 11 / 72, area.height() / 30));
    // The title is kept at least as tall as the text, however low the area.
    layout.titleFont =
        chartFont(std::max(textHeight, std::min(lpy * 16 / 72, area.height() / 20)), 700);
    layout.textFont = chartFont(textHeight, 400);

    int titleLine = 0;
    int averageChar = 0;
    {
        const FontScope title(device, layout.titleFont);
        titleLine = title.line();
    }
    {
        const FontScope text(device, layout.textFont);
        layout.textLine = text.line();
        averageChar = text.averageChar();
    }
    const int line = layout.textLine;
    const int tick = std::max(1, line / 4);
    layout.titleBox = {area.left, area.top, area.right, area.top + titleLine};
    layout.subtitleBox = {area.left, layout.titleBox.bottom + line / 4, area.right,
                          layout.titleBox.bottom + line / 4 + line};
    // Below the subtitle: the total axis's name, then half a line above the top mark's
    // number, which is centred on the plot's top. Below the plot: the marks, the week
    // numbers, the week axis's name, half a line.
    const int plotTop = layout.subtitleBox.bottom + 2 * line;
    const int belowPlot = tick + 2 * line + line / 2;

    // The legend takes at most half of what the texts leave, in smaller type where the
    // pool is large, down to three fifths of the text's size but never below seven
    // points.
    const int room = std::max(0, area.bottom - plotTop - belowPlot);
    const int legendRoom = room / 2;
    const int count = int(chart.series.size());
    LegendMeasure legend;
    int columns = 1;
    int rows = 0;
    // The outer minimum keeps the legend from growing past the text. With text of 14 at 96 pixels
    // per inch the floor is 9; with text of 6 it is 6, not 9.
    const int smallest = std::min(textHeight, std::max(textHeight * 6 / 10, lpy * 7 / 72));
    // Stops at the first size whose rows fit. If none does, the font, measures and columns of the
    // last try stay in force for the steps below.
    for (int tenths = 10; tenths >= 6; --tenths) {
        layout.legendFont = chartFont(std::max(smallest, textHeight * tenths / 10), 400);
        legend = measureLegend(device, layout.legendFont, chart);
        // n columns need only n - 1 gaps, so one gap is added to the width before dividing: 1000
        // wide with entries of 180 and gaps of 20 gives 1020 / 200 = 5 columns, which take 980.
        columns =
            std::max(1, (area.width() + legend.columnGap) / (legend.entryWidth + legend.columnGap));
        rows = (count + columns - 1) / columns;
        if (rows * legend.line <= legendRoom)
            break;
    }
    // Still too tall at the smallest size: keep the rows that fit, but at least one, and let
    // legendSeries choose who is named.
    if (rows * legend.line > legendRoom)
        rows = std::max(1, legendRoom / legend.line);
    const std::vector<int> shown = legendSeries(chart, rows * columns);
    // The count's own entry, -1, is not a player: of 150 lines with 10 entries shown, 9 are named
    // and 141 hidden.
    layout.legendHidden = count - int(std::count_if(shown.begin(), shown.end(),
                                                    [](int index) { return index >= 0; }));
    // At least 1 even for an empty legend, since the entries' columns and rows are found by
    // dividing by it.
    rows = std::max(1, (int(shown.size()) + columns - 1) / columns);
    const int legendHeight = count == 0 ? 0 : rows * legend.line;
    const int legendTop = area.bottom - legendHeight;
    layout.sampleWidth = legend.sample;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Fills a column before starting the next: with 3 rows, entry 4 goes to column 1, row 1.
        const int column = int(i) / rows;
        const int row = int(i) % rows;
        const int left = area.left + column * (legend.entryWidth + legend.columnGap);
        layout.legend.push_back(
            {rectAt(left, legendTop + row * legend.line, legend.entryWidth, legend.line),
             shown[i]});
    }

    // In an area too low for everything the plot shrinks to no height rather than turning upside
    // down.
    const int plotBottom = std::max(plotTop, legendTop - belowPlot);
    const int plotHeight = plotBottom - plotTop;
    // Allows one interval for every two text lines of height, from 1 to 10. A plot 200 high with
    // lines of 16 has room for 6, so a highest total of 47 gives a step of 10 and a `yMax` of 50.
    layout.yStep = totalStep(std::max(1, chart.highestTotal()),
                             std::clamp(plotHeight / std::max(1, 2 * line), 1, 10));
    // With a highest total of 0 the rounding gives 0, so one step is used to keep a scale.
    layout.yMax = std::max(layout.yStep,
                           (chart.highestTotal() + layout.yStep - 1) / layout.yStep * layout.yStep);
    int labelWidth = 0;
    {
        const FontScope text(device, layout.textFont);
        labelWidth = device.textWidth(std::to_string(layout.yMax));
        layout.weekLabelWidth = device.textWidth("00") + averageChar;
        const int weekLabel = layout.weekLabelWidth;
        // The left margin holds the widest total and its mark; the right one holds the half of the
        // last week's number that sticks out past the plot.
        layout.plot = {area.left + labelWidth + tick + averageChar, plotTop,
                       area.right - weekLabel / 2 - averageChar, plotBottom};
        layout.plot.right = std::max(layout.plot.left, layout.plot.right);
        const int spacing = layout.plot.width() / std::max(1, chart.lastWeek);
        // With a label 24 wide, weeks 24 or more apart are all numbered, those 12 to 23 apart
        // every second one, and closer ones every fifth.
        layout.weekLabelEvery = spacing >= weekLabel ? 1 : spacing * 2 >= weekLabel ? 2 : 5;
    }
    return layout;
}

void drawSeasonChart(PrintDevice& device, const Rect& area, const SeasonChart& chart,
                     const std::string& title) {
    const ChartLayout layout = layOutSeasonChart(device, area, chart);
    const std::vector<Pen> pens = seriesPens(chart, device.pixelsPerInchX());
    // Setting a pen returns the one in use, which is kept to be put back at the end.
    const Pen original = device.setPen({});
    {
        const FontScope font(device, layout.titleFont);
        device.drawTextInRect(layout.titleBox, title, {HAlign::Center, VAlign::Center});
    }
    {
        const FontScope font(device, layout.textFont);
        // Who leads goes under the title; that nothing has a result yet, in the plot.
        device.drawTextInRect(chart.empty() ? layout.plot : layout.subtitleBox,
                              chartLeaderText(chart), {HAlign::Center, VAlign::Center});
        // Called inside this scope because the axis texts rely on the text font being selected.
        drawAxes(device, layout, area, chart);
    }
    if (!chart.empty()) {
        // The leaders last, so that nothing covers them; the consensus player just below.
        for (const int pass : {0, 1, 2}) {
            for (std::size_t i = 0; i < chart.series.size(); ++i) {
                const ChartSeries& series = chart.series[i];
                // Being a leader is tested first, so a line's pass agrees with how its pen was
                // chosen only for the leader and plain kinds; the consensus player is expected not
                // to be marked as leader.
                const int kind = series.leader ? 2 : series.consensus ? 1 : 0;
                if (kind != pass)
                    continue;
                device.setPen(pens[i]);
                drawPolyline(device, layout, series);
            }
        }
    }
    drawLegend(device, layout, chart, pens);
    device.setPen(original);
}

} // namespace varno::standings
