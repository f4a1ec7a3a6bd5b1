// SPDX-License-Identifier: MIT
#include "standings/qt/window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "ui/geometry.h"
#include "ui/help_placement.h"
#include "ui/screen_metrics.h"
#include "ui/window.h"

namespace varno::standings {

// Builds a window's menu bar from the menu model and places the window over its parent. An item
// with id 0 becomes a separator, and Help is added last, as a command on the bar itself. The
// placing first settles which widget's area to cover, then works in screen coordinates.
void addMenuBar(ui::Window& window, const MenuBar& bar) {
    for (const Menu& menu : bar.menus) {
        QMenu* dropDown = window.addMenu(menu.title);
        for (const MenuItem& item : menu.items) {
            if (item.id == 0)
                window.addMenuSeparator(dropDown);
            else
                window.addMenuItem(dropDown, item.id, item.text);
        }
    }
    window.addMenuBarCommand(bar.help.id, bar.help.text);
}

void placeOverClientArea(QWidget& window, QWidget* parent, int width) {
    QWidget* area = parent;
    if (auto* owner = qobject_cast<ui::Window*>(parent))
        area = owner->client();
    else if (auto* main = qobject_cast<QMainWindow*>(parent); main && main->centralWidget())
        area = main->centralWidget();
    QScreen* screen = area && area->screen() ? area->screen() : QGuiApplication::primaryScreen();
    QRect placed;
    if (area) {
        const ui::FrameMargins frame = ui::frameMarginsOf(window);
        const QRect client(area->mapToGlobal(QPoint(0, 0)), area->size());
        // setGeometry() takes the rectangle without the frame, so the frame is taken off first:
        // 700 pixels with 8 on either side leave 684.
        placed = client.adjusted(frame.left, frame.top, -frame.right, -frame.bottom);
        if (screen != nullptr)
            placed = ui::toQRect(ui::widenWithin(
                ui::fromQRect(placed), width, ui::fromQRect(screen->availableGeometry()), frame));
    } else if (screen != nullptr) {
        const QRect free = screen->availableGeometry();
        QSize size = free.size() * 2 / 3;
        // On a screen 1920 wide two thirds are 1280; a `width` of 1500 raises that to 1500, and
        // one of 2500 is cut to 1920.
        size.setWidth(std::min(std::max(size.width(), width), free.width()));
        placed = QRect(free.center() - QPoint(size.width() / 2, size.height() / 2), size);
    } else {
        return;
    }
    window.setGeometry(placed);
}

} // namespace varno::standings
