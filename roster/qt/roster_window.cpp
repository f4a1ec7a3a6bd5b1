// SPDX-License-Identifier: MIT
#include "roster/qt/roster_window.h"
#include "dialogs/help_request.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "roster/qt/roster_dialogs.h"
#include "roster/roster_listing.h"
#include "roster/roster_texts.h"
#include "roster/roster_window_rules.h"
#include "ui/geometry.h"

namespace varno::roster {

// Builds the roster panel, keeps its buttons in one centred stack and turns each command id into a
// roster task. Add, Edit, Delete, Restore and Purge lead to modal dialogs and Print to the port,
// all working on the pool and port held by reference, so both must outlive the window. When such a
// task returns, command() runs one shared ending that calls afterRosterCommand and tells the owner
// if the players were marked dirty. openRosterWindow keeps a single window at a time and hands
// back the open one when asked again.
RosterWindow::RosterWindow(QWidget* parent, Pool& pool, UserPort& port,
                           std::function<void()> onPlayersChanged)
    : ui::Window(parent, WindowCaption), pool_(pool), port_(port),
      onPlayersChanged_(std::move(onPlayersChanged)) {
    setObjectName(QStringLiteral("RosterWindow"));
    setWindowFlag(Qt::Window);
    QMenu* file = addMenu("&File");
    addMenuItem(file, command::Exit, "E&xit");
    addMenuBarCommand(command::Help, "&Help!");
    for (const RosterButton& button : RosterButtons)
        addButton(button.id, button.label, button.id == command::Add);
    resize(300, 300);
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Only x is worked out and y stays as it was. On an area 1920 wide starting at 0 the
        // centre is 959, so a window 300 wide lands at x = 809.
        move(area.center().x() - width() / 2, y());
    }
    clientResized();
    focus(command::Add);
}

void RosterWindow::clientResized() {
    QWidget* first = control(RosterButtons.front().id);
    if (first == nullptr)
        return;
    // The widest size hint serves for all the buttons, so the longest label fits and the stack has
    // straight edges.
    int buttonWidth = 0;
    for (const RosterButton& button : RosterButtons)
        buttonWidth = std::max(buttonWidth, control(button.id)->sizeHint().width());
    const RosterLayout layout = layoutRosterButtons(client()->width(), client()->height(),
                                                    buttonWidth, first->sizeHint().height());
    for (std::size_t i = 0; i < RosterButtons.size(); ++i) {
        const Rect& b = layout.buttons[i];
        control(RosterButtons[i].id)->setGeometry(ui::toQRect(b));
    }
    // The plate is drawn from the button positions, so the repaint is asked for after they have
    // moved.
    client()->update();
}

void RosterWindow::paint(QPainter& painter) {
    painter.fillRect(client()->rect(), Qt::black);
    QWidget* first = control(RosterButtons.front().id);
    QWidget* last = control(RosterButtons.back().id);
    if (first == nullptr || last == nullptr)
        return;
    // The buttons are stacked in table order, so the first and last together span the whole
    // column.
    const QRect stack = first->geometry().united(last->geometry());
    painter.setPen(Qt::black);
    painter.setBrush(QColor(PanelRed, PanelGreen, PanelBlue));
    // Leaves a 4 pixel rim: buttons covering x 100 to 199 get a plate from 96 to 203, because
    // drawRect puts its right and bottom outline one pixel beyond the rectangle.
    painter.drawRect(stack.adjusted(-4, -4, 3, 3));
}

void RosterWindow::changeEvent(QEvent* event) {
    // The caption keeps its active look beside the main window: nothing to repaint
    // ourselves, the window manager draws it.
    ui::Window::changeEvent(event);
}

void RosterWindow::command(int id) {
    switch (id) {
    case command::Add:
    case command::Edit: {
        RosterDialog dialog(pool_, port_, id == command::Add ? RosterMode::Add : RosterMode::Edit,
                            this);
        dialog.run();
        break;
    }
    case command::Delete: {
        DeleteDialog dialog(pool_, port_, this);
        dialog.run();
        break;
    }
    case command::Print:
        if (pool_.players)
            printRoster(*pool_.players, port_);
        break;
    case command::Restore:
        if (mayOpenRestore(pool_, port_)) {
            runDeletedPlayersDialog(pool_, port_, DeletedPlayersDialog::Kind::Restore, this);
            focus(command::Print);
        }
        break;
    case command::Purge:
        runDeletedPlayersDialog(pool_, port_, DeletedPlayersDialog::Kind::Purge, this);
        break;
    case command::Close:
    case command::Exit:
        close();
        // Closing, help and unknown ids return early and so skip the shared ending below.
        return;
    case command::Help:
        showHelpTopic(port_, WindowHelpTopic);
        return;
    default:
        return;
    }
    // Read before afterRosterCommand, which is given the pool and may reset the flag.
    const bool changed = pool_.PlayersDirty;
    afterRosterCommand(pool_, port_);
    if (changed && onPlayersChanged_)
        onPlayersChanged_();
}

RosterWindow* openRosterWindow(QWidget* parent, Pool& pool, UserPort& port,
                               std::function<void()> onPlayersChanged) {
    // Becomes null by itself when the window is deleted, so the next call builds a new one. While
    // a window is open it keeps the pool, port and callback it was built with, and this call's
    // arguments go unused.
    static QPointer<RosterWindow> open;
    if (open) {
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* window = new RosterWindow(parent, pool, port, std::move(onPlayersChanged));
    // Without this, closing would only hide the window and the pointer above would stay set.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    open = window;
    return window;
}

} // namespace varno::roster
