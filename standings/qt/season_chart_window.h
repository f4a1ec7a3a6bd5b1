// SPDX-License-Identifier: MIT
#pragma once
// SeasonChartWindow: the season chart over the main window, drawn to the window's size by
// the same code that prints it. Its chart is computed once, when it opens, and it lives
// on its own until closed.
#include "standings/season_chart_view.h"
#include "ui/window.h"

namespace varno::ui {
struct FeatureWindowContext;
}

namespace varno::standings {

class SeasonChartWindow : public ui::Window {
    Q_OBJECT
public:
    SeasonChartWindow(QWidget* parent, SeasonChartView view, UserPort& port);

    const SeasonChartView& view() const { return view_; }
    // Where the chart is drawn on the client area.
    Rect chartArea() const;
    // Runs a menu command as its item would.
    void runCommand(int id) { command(id); }

protected:
    void command(int id) override;
    void paint(QPainter& painter) override;
    void clientResized() override;

private:
    SeasonChartView view_;
    UserPort& port_;
};

// Computes the chart and shows it in a new window that deletes itself when closed.
SeasonChartWindow* openSeasonChartWindow(const ui::FeatureWindowContext& context,
                                         const FeatureRequest& request);

} // namespace varno::standings
