// SPDX-License-Identifier: MIT
#include "standings/season_chart_view.h"

#include <algorithm>

#include "core/pool.h"
#include "dialogs/help_request.h"
#include "standings/season_chart_drawing.h"
#include "standings/standings_menus.h"

namespace varno::standings {

// Only the title is taken over; the chart and heading are held by reference.
SeasonChartPrintout::SeasonChartPrintout(std::string title, const SeasonChart& chart,
                                         const std::string& heading)
    : Printout(std::move(title)), chart_(chart), heading_(heading) {}

// Must come before printPage, which draws nothing until a device is known and then uses the area
// set here. Each margin is half that axis's resolution, so it is half an inch even where the two
// differ.
void SeasonChartPrintout::setPrintParams(print::PrintDevice& device, print::Size printable) {
    device_ = &device;
    const int marginX = device.pixelsPerInchX() / 2;
    const int marginY = device.pixelsPerInchY() / 2;
    // On a page too small for both margins the area shrinks to nothing instead of having its right
    // edge left of its left one.
    area_ = {marginX, marginY, std::max(marginX, printable.width - marginX),
             std::max(marginY, printable.height - marginY)};
}

void SeasonChartPrintout::printPage(int, const Rect&) {
    if (device_)
        drawSeasonChart(*device_, area_, chart_, heading_);
}

SeasonChartView::SeasonChartView(std::string caption, SeasonChart chart, std::string heading)
    : caption_(std::move(caption)), chart_(std::move(chart)), heading_(std::move(heading)) {}

SeasonChartView SeasonChartView::open(const Pool& pool, const FeatureRequest& request) {
    SeasonChart chart = SeasonChart::of(pool);
    // The heading reads the chart, so it must be made before the chart is moved into the view.
    std::string heading = chartTitle(chart, poolYearText(pool));
    return SeasonChartView(request.title, std::move(chart), std::move(heading));
}

void SeasonChartView::draw(print::PrintDevice& device, const Rect& area) const {
    drawSeasonChart(device, area, chart_, heading_);
}

bool SeasonChartView::run(int command, UserPort& port) const {
    switch (command) {
    case standings_menu::Print: {
        // Refers to this view's own chart and heading, which outlast the call.
        SeasonChartPrintout printout(caption_, chart_, heading_);
        port.print(printout);
        return true;
    }
    case standings_menu::Help:
        showHelpTopic(port, ChartHelpTopic);
        return true;
    default:
        return false;
    }
}

} // namespace varno::standings
