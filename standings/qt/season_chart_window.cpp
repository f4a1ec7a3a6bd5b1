// SPDX-License-Identifier: MIT
#include "standings/qt/season_chart_window.h"

#include <QPainter>
#include <QShortcut>

#include "standings/qt/window_frame.h"
#include "ui/feature_windows.h"
#include "ui/print_qt_device.h"

namespace varno::standings {

// The base class is built first, so the caption is read before the view is moved into its member.
// The port is kept by reference and must outlive the window.
SeasonChartWindow::SeasonChartWindow(QWidget* parent, SeasonChartView view, UserPort& port)
    : ui::Window(parent, view.caption()), view_(std::move(view)), port_(port) {
    setObjectName(QStringLiteral("SeasonChartWindow"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    addMenuBar(*this, chartMenuBar());
    // Esc closes the window as Exit does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    QPalette white = client()->palette();
    white.setColor(QPalette::Window, Qt::white);
    client()->setPalette(white);
    placeOverClientArea(*this, parent);
}

Rect SeasonChartWindow::chartArea() const {
    // A margin of about an eighth of an inch all round.
    const int margin = client()->logicalDpiX() / 8;
    // Edges, not sizes: at 96 dpi the margin is 12, so an 800 by 600 client gives {12, 12, 788,
    // 588}. In a client narrower than two margins the right edge stops at the left one instead of
    // crossing it.
    return {margin, margin, std::max(margin, client()->width() - margin),
            std::max(margin, client()->height() - margin)};
}

void SeasonChartWindow::clientResized() {
    // The chart scales with the client area, so a new size makes the whole drawing stale, not just
    // the newly uncovered strip.
    client()->update();
}

void SeasonChartWindow::paint(QPainter& painter) {
    ui::QtPrintDevice device(painter);
    // The area is worked out anew at each paint, so no stored size has to be kept in step with the
    // window.
    view_.draw(device, chartArea());
}

// Only Exit concerns the window itself; the view runs the other commands through the port.
void SeasonChartWindow::command(int id) {
    if (id == standings_menu::Exit)
        close();
    else
        view_.run(id, port_);
}

SeasonChartWindow* openSeasonChartWindow(const ui::FeatureWindowContext& context,
                                         const FeatureRequest& request) {
    auto* window = new SeasonChartWindow(
        context.parent, SeasonChartView::open(context.pool, request), context.port);
    // Closing deletes the window, so a caller must not use the returned pointer after that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace varno::standings
