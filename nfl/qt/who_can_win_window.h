// SPDX-License-Identifier: MIT
#pragma once
// "Who Can Still Win - Week 9": the open games, then who can still win the week, who can
// at best share it and who is out, each who can with one way to it; opened maximised.
#include <string_view>

#include "core/pool.h"
#include "nfl/qt/utility_window.h"
#include "nfl/who_can_win.h"
#include "nfl/who_can_win_listing.h"

class QListWidget;

namespace varno::nfl {

namespace who_can_win_ids {
inline constexpr int Listing = 101;
} // namespace who_can_win_ids

class WhoCanWinWindow : public UtilityWindow {
    Q_OBJECT
public:
    WhoCanWinWindow(QWidget* parent, std::string_view caption, WhoCanWin found, UserPort& port);

    const WhoCanWin& found() const { return found_; }
    QListWidget* list() const;

protected:
    void print() override;
    void clientResized() override;

private:
    WhoCanWin found_;
};

// Works the week out as it stands; a week without games is said (stop icon) and opens
// nothing. Otherwise the window with the caption the command gives, maximised on the
// main window's screen; it deletes itself when closed.
WhoCanWinWindow* openWhoCanWinWindow(QWidget* parent, const Pool& pool, UserPort& port, int week,
                                     std::string_view caption);

} // namespace varno::nfl
