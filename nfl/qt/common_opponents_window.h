// SPDX-License-Identifier: MIT
#pragma once
// "Common Opponents of DAL and PHI" (BlankWindow): the two teams' games against every
// opponent they share, under a heading whose columns stand over the list's.
#include <string>
#include <string_view>
#include <vector>

#include <QFont>

#include "core/schedule.h"
#include "nfl/common_opponents.h"
#include "nfl/qt/utility_window.h"
#include "nfl/window_columns.h"

class QListWidget;

namespace varno::nfl {

namespace common_opponents_ids {
inline constexpr int Listing = 101;
} // namespace common_opponents_ids

class CommonOpponentsWindow : public UtilityWindow {
    Q_OBJECT
public:
    CommonOpponentsWindow(QWidget* parent, std::string_view caption, CommonOpponents found,
                          UserPort& port);

    const CommonOpponents& found() const { return found_; }
    QListWidget* list() const;
    // The height of the heading's line, which is a row of the list high.
    int headingHeight() const;
    // The window's outer size for its listing, frame, title and menu bar included.
    QSize wantedSize() const;

protected:
    void print() override;
    void paint(QPainter& painter) override;
    void clientResized() override;

private:
    // Where the list's item text starts, in the client area.
    int listTextX() const;

    CommonOpponents found_;
    std::vector<std::string> printLines_;
    QFont font_;
    ColumnFont metrics_;
};

// Lists the two teams' games against their common opponents as the schedule has them
// now, centred on the main window's screen and owned by the modal dialog running if
// there is one (see ui/modeless_owner.h). The window deletes itself when closed.
CommonOpponentsWindow* openCommonOpponentsWindow(QWidget* parent, const PoolSchedule& schedule,
                                                 UserPort& port, TeamId first, TeamId second,
                                                 std::string_view caption);

} // namespace varno::nfl
