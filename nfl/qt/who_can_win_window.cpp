// SPDX-License-Identifier: MIT
#include "nfl/qt/who_can_win_window.h"

#include <QListWidget>

#include "ui/screen_metrics.h"
#include "ui/text_codec.h"

namespace varno::nfl {

WhoCanWinWindow::WhoCanWinWindow(QWidget* parent, std::string_view caption, WhoCanWin found,
                                 UserPort& port)
    : UtilityWindow(parent, caption, port, WhoCanWinHelpTopic), found_(std::move(found)) {
    setObjectName(QStringLiteral("BlankWindow"));
    QListWidget* list = addList(who_can_win_ids::Listing);
    // The names and the ways to win stand in columns of a fixed-pitch font.
    list->setFont(ui::fixedFont());
    for (const std::string& line : WhoCanWinListing::of(found_).lines)
        list->addItem(ui::toQString(line));
    // Only read: nothing in it is chosen, but it keeps the focus so the keys scroll it.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocus();
    clientResized();
}

QListWidget* WhoCanWinWindow::list() const {
    return controlAs<QListWidget>(who_can_win_ids::Listing);
}

void WhoCanWinWindow::clientResized() {
    if (QListWidget* list = this->list())
        list->setGeometry(0, 0, client()->width(), client()->height());
}

// The printed lines are made when asked for: most openings never print.
void WhoCanWinWindow::print() {
    const WhoCanWinListing printed = WhoCanWinListing::printed(found_);
    WhoCanWinPrintout printout(printed);
    port_.print(printout);
}

WhoCanWinWindow* openWhoCanWinWindow(QWidget* parent, const Pool& pool, UserPort& port, int week,
                                     std::string_view caption) {
    // The search needs a player list; without one nothing opens and nothing is said.
    if (!pool.players)
        return nullptr;
    WhoCanWin found =
        WhoCanWin::find(pool.schedule, *pool.players, week, ScoringRules::fromConfig(pool.config));
    if (found.refusal) {
        port.say(*found.refusal, MessageIcon::Stop, MessageButtons::Ok, true);
        return nullptr;
    }
    // `found` is moved away here, so its refusal has to be checked before.
    auto* window = new WhoCanWinWindow(parent, caption, std::move(found), port);
    window->showOverParentScreen();
    return window;
}

} // namespace varno::nfl
