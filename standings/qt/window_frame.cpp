/*
 * Builds a window's menu bar from a plain model and places the window over its parent.
 */
#include "standings/qt/window_frame.h"

#include <QGuiApplication>
#include <QScreen>

#include "ui/screen_metrics.h"
#include "ui/window.h"

namespace varno::standings {

void addMenuBar(ui::Window& window, const MenuBar& bar) {
    for (const Menu& menu : bar.menus) {
        QMenu* dropDown = window.addMenu(menu.title);
        for (const MenuItem& item : menu.items) {
            // An id of 0 marks a separator, so no real command may use it.
            if (item.id == 0)
                window.addMenuSeparator(dropDown);
            else
                window.addMenuItem(dropDown, item.id, item.text);
        }
    }
    window.addMenuBarCommand(bar.help.id, bar.help.text);
}

void placeOverClientArea(QWidget& window, QWidget* parent) {
    QWidget* area = parent;
    if (auto* owner = qobject_cast<ui::Window*>(parent))
        area = owner->client();
    else if (auto* main = qobject_cast<QMainWindow*>(parent); main && main->centralWidget())
        area = main->centralWidget();
    if (area) {
        const ui::FrameMargins frame = ui::frameMarginsOf(window);
        const QRect client(area->mapToGlobal(QPoint(0, 0)), area->size());
        // setGeometry() leaves the frame out, so its margins come off first. On an area of 500 by
        // 300 at (100, 80), margins of 4 with 24 on top give 492 by 272 at (104, 104).
        window.setGeometry(client.adjusted(frame.left, frame.top, -frame.right, -frame.bottom));
        return;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        const QSize size = free.size() * 2 / 3;
        window.setGeometry(
            QRect(free.center() - QPoint(size.width() / 2, size.height() / 2), size));
    }
}

} // namespace varno::standings
