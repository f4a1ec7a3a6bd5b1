// SPDX-License-Identifier: MIT
#pragma once
// "VARNO/Win NFL Standings" (DivStandWindow): the league's divisions side by side over the
// whole screen, each in a pane of its own (DivisionWindow) with its title in a caption
// strip and its teams in its own colour on black.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <QFont>
#include <QWidget>

#include "core/schedule.h"
#include "nfl/division_standings.h"
#include "nfl/qt/utility_window.h"
#include "nfl/window_columns.h"

namespace varno::nfl {

class DivisionWindow : public QWidget {
public:
    DivisionWindow(const Division& division, std::vector<std::string> teamLines, QWidget* parent);

    const Division& division() const { return division_; }
    // The team lines as shown, in the division list's order.
    const std::vector<std::string>& teamLines() const { return teamLines_; }
    // The height of the caption strip; the text lies below it.
    int captionHeight() const;
    // The heading and team lines as painted, y from the top of the text below the strip.
    std::vector<PlacedPiece> placedText() const;
    // The height of one line of the text.
    int lineHeight() const { return metrics_.lineHeight; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintCaption(QPainter& painter);

    const Division& division_;
    std::vector<std::string> teamLines_;
    QFont font_;
    ColumnFont metrics_;
    int ascent_ = 0;
};

class DivStandWindow : public UtilityWindow {
    Q_OBJECT
public:
    DivStandWindow(QWidget* parent, std::string_view caption, const PoolSchedule& schedule,
                   UserPort& port);

    DivisionWindow* pane(int division) const { return panes_[std::size_t(division)]; }
    int paneCount() const { return int(panes_.size()); }
    // Places the frame over the area: at its corner, with its size.
    void cover(const QRect& area);

protected:
    void print() override;
    void clientResized() override;

private:
    std::vector<DivisionWindow*> panes_;
    std::vector<std::string> printLines_;
};

// Computes the standings from the schedule as it is now and opens them over the whole
// screen the main window is on, owned by the modal dialog running if there is one (see
// ui/modeless_owner.h). The window deletes itself when closed.
DivStandWindow* openNflStandingsWindow(QWidget* parent, const PoolSchedule& schedule,
                                       UserPort& port, std::string_view caption);

} // namespace varno::nfl
