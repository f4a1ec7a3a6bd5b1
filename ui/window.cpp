// SPDX-License-Identifier: MIT
#include "ui/window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include "ui/text_codec.h"

namespace varno::ui {

// Gives a window a client widget for its controls and a menu bar addressed by command id. The
// client widget forwards painting and resizing to its owner's hooks, while Qt's action signals are
// turned into command(id) and menuHighlight(id). The methods that check, enable or rename an item
// find it through menuItems_; for an unknown id the setters do nothing and the getters return
// false or an empty string.
class Window::Client : public QWidget {
public:
    explicit Client(Window* owner) : QWidget(owner), owner_(owner) { setAutoFillBackground(true); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        owner_->paint(painter);
    }
    void resizeEvent(QResizeEvent*) override { owner_->clientResized(); }

private:
    Window* owner_;
};

Window::Window(QWidget* parent, std::string_view caption)
    : QMainWindow(parent), client_(new Client(this)) {
    setCentralWidget(client_);
    setCaption(caption);
}

Window::~Window() {
    // Menus outlive this part by a moment; they must not call into it.
    for (auto& [id, action] : menuItems_)
        QObject::disconnect(action, nullptr, this, nullptr);
    // The search is recursive, so submenus are cut off too; a late aboutToHide would otherwise
    // touch openMenus_ after its lifetime.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        QObject::disconnect(menu, nullptr, this, nullptr);
}

QWidget* Window::client() const {
    return client_;
}

QWidget* Window::controlParent() const {
    return client_;
}

void Window::setCaption(std::string_view caption) {
    setWindowTitle(toQString(caption));
}

std::string Window::caption() const {
    return fromQString(windowTitle());
}

QMenu* Window::addMenu(std::string_view title) {
    QMenu* menu = menuBar()->addMenu(toQString(title));
    connect(menu, &QMenu::aboutToShow, this, [this] {
        ++openMenus_;
        menuHighlight(0);
    });
    connect(menu, &QMenu::aboutToHide, this, [this] {
        // With two menus open, the first to hide takes the count from 2 to 1 silently and the
        // second, reaching 0, reports the close. The first test keeps an unmatched hide from
        // making the count negative.
        if (openMenus_ > 0 && --openMenus_ == 0)
            menuClosed();
    });
    return menu;
}

QAction* Window::addMenuItem(QMenu* menu, int id, std::string_view text, bool checkable) {
    QAction* action = menu->addAction(toQString(text));
    action->setCheckable(checkable);
    action->setData(id);
    // A repeated id replaces the earlier entry: the older action still sends its command but can
    // no longer be looked up.
    menuItems_[id] = action;
    connect(action, &QAction::triggered, this, [this, id] { command(id); });
    connect(action, &QAction::hovered, this, [this, id] { menuHighlight(id); });
    return action;
}

QAction* Window::addMenuBarCommand(int id, std::string_view text) {
    QAction* action = menuBar()->addAction(toQString(text));
    action->setData(id);
    menuItems_[id] = action;
    connect(action, &QAction::triggered, this, [this, id] { command(id); });
    return action;
}

void Window::addMenuSeparator(QMenu* menu) {
    menu->addSeparator();
}

QAction* Window::menuItem(int id) const {
    auto it = menuItems_.find(id);
    return it == menuItems_.end() ? nullptr : it->second;
}

void Window::checkMenuItem(int id, bool checked) {
    if (QAction* a = menuItem(id)) {
        // Makes an item added as plain able to show a mark. From then on Qt also toggles the mark
        // when the item is chosen, before command(id) runs.
        a->setCheckable(true);
        a->setChecked(checked);
    }
}

bool Window::isMenuItemChecked(int id) const {
    QAction* a = menuItem(id);
    return a && a->isChecked();
}

void Window::enableMenuItem(int id, bool enabled) {
    if (QAction* a = menuItem(id))
        a->setEnabled(enabled);
}

bool Window::isMenuItemEnabled(int id) const {
    QAction* a = menuItem(id);
    return a && a->isEnabled();
}

void Window::setMenuItemText(int id, std::string_view text) {
    if (QAction* a = menuItem(id))
        a->setText(toQString(text));
}

std::string Window::menuItemText(int id) const {
    QAction* a = menuItem(id);
    return a ? fromQString(a->text()) : std::string();
}

void Window::chooseMenuItem(int id) {
    // Triggering the action emits the same signal as a click, so command(id) runs and a checkable
    // item toggles.
    if (QAction* a = menuItem(id); a && a->isEnabled())
        a->trigger();
}

void Window::closeEvent(QCloseEvent* event) {
    if (canClose())
        event->accept();
    else
        event->ignore();
}

} // namespace varno::ui
