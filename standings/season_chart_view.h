// SPDX-License-Identifier: MIT
#pragma once
// The season chart window without the window: the chart computed once when it opens,
// its printout, and its Print and Help commands. Nothing here follows later changes to
// the results or the picks.
#include <string>

#include "core/user_port.h"
#include "dialogs/feature_request.h"
#include "print/printout.h"
#include "standings/season_chart.h"

namespace varno {
struct Pool;
}

namespace varno::standings {

// The chart on one page, half an inch in from each edge of the printable area, in
// whichever orientation the printer is set to.
class SeasonChartPrintout : public print::Printout {
public:
    // The chart and heading stay the caller's and must outlive the printout.
    SeasonChartPrintout(std::string title, const SeasonChart& chart, const std::string& heading);

    void setPrintParams(print::PrintDevice& device, print::Size printable) override;
    print::DialogInfo getDialogInfo() override { return {true, 1}; }
    void printPage(int page, const Rect& pageRect) override;
    bool hasNextPage(int page) override { return page <= 1; }

    // Where the chart goes on the page.
    const Rect& area() const { return area_; }

private:
    const SeasonChart& chart_;
    const std::string& heading_;
    Rect area_;
};

class SeasonChartView {
public:
    // The chart of the pool as it is now; the caption is the title the command gives.
    static SeasonChartView open(const Pool& pool, const FeatureRequest& request);

    const std::string& caption() const { return caption_; }
    // The chart's own title, with the season's year from the settings.
    const std::string& heading() const { return heading_; }
    const SeasonChart& chart() const { return chart_; }

    // Draws the chart in `area`, as the window and the printout show it.
    void draw(print::PrintDevice& device, const Rect& area) const;
    // Print and Help of the window's menu; false for any other id (Exit closes the
    // window, which is the window's business).
    bool run(int command, UserPort& port) const;

private:
    SeasonChartView(std::string caption, SeasonChart chart, std::string heading);

    std::string caption_;
    SeasonChart chart_;
    std::string heading_;
};

} // namespace varno::standings
