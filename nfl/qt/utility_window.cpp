// SPDX-License-Identifier: MIT
#include "nfl/qt/utility_window.h"

#include <QScreen>
#include <QShortcut>

#include "dialogs/dialog_ids.h"
#include "dialogs/help_request.h"

namespace varno::nfl {

UtilityWindow::UtilityWindow(QWidget* parent, std::string_view caption, UserPort& port,
                             int helpTopic)
    : ui::Window(parent, caption), port_(port), helpTopic_(helpTopic) {
    // A widget with a parent is otherwise embedded in it; this flag makes it a top-level window
    // that the parent still owns.
    setWindowFlag(Qt::Window);
    // Closing destroys the object, so it must be created with new, and no pointer to it may be
    // used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    QMenu* file = addMenu("&File");
    addMenuItem(file, dialog_ids::MenuPrint, "&Print");
    addMenuItem(file, dialog_ids::MenuExit, "E&xit");
    addMenuBarCommand(dialog_ids::Help, "&Help!");
    // Esc closes the window wherever the focus is in it, its lists included.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void UtilityWindow::showOverParentScreen() {
    QWidget* parent = parentWidget();
    if (parent != nullptr && parent->screen() != nullptr) {
        // Screen and position are set before showing, so that maximising fills the parent's
        // screen; without a parent the placement is left to Qt.
        setScreen(parent->screen());
        move(parent->screen()->availableGeometry().topLeft());
    }
    showMaximized();
}

void UtilityWindow::command(int id) {
    switch (id) {
    case dialog_ids::MenuPrint:
        print();
        break;
    case dialog_ids::MenuExit:
        close();
        break;
    case dialog_ids::Help:
        showHelpTopic(port_, helpTopic_);
        break;
    // Ids other than these three are ignored.
    default:
        break;
    }
}

} // namespace varno::nfl
