// SPDX-License-Identifier: MIT
#pragma once
// Base of the program's modeless and main windows: a QMainWindow with controls by id on
// its client area (ControlHost), a menu bar whose items are known by command id, and
// hooks for painting and resizing the client area.
//
// Menu items send command(id) when chosen and menuHighlight(id) while the pointer or the
// keyboard is on them; menuHighlight(0) when a menu title (no item) is highlighted and
// menuClosed() when the last open menu closes.
#include <QMainWindow>
#include <map>
#include <string_view>

#include "ui/control_host.h"

class QAction;
class QMenu;
class QPainter;

namespace varno::ui {

class Window : public QMainWindow, public ControlHost {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr, std::string_view caption = {});
    ~Window() override;

    // Both bases name these; the id overloads and Qt's own stay usable side by side.
    using ControlHost::isEnabled;
    using ControlHost::show;
    using QMainWindow::isEnabled;
    using QMainWindow::show;

    void setCaption(std::string_view caption);
    std::string caption() const;

    // --- menus ---
    // A top-level menu on the bar, in the order added. Returns the menu to add items to.
    QMenu* addMenu(std::string_view title);
    QAction* addMenuItem(QMenu* menu, int id, std::string_view text, bool checkable = false);
    void addMenuSeparator(QMenu* menu);
    // A command on the menu bar itself ("&Help!"): choosing it runs the command at once.
    QAction* addMenuBarCommand(int id, std::string_view text);
    QAction* menuItem(int id) const;
    void checkMenuItem(int id, bool checked);
    bool isMenuItemChecked(int id) const;
    void enableMenuItem(int id, bool enabled);
    bool isMenuItemEnabled(int id) const;
    void setMenuItemText(int id, std::string_view text);
    std::string menuItemText(int id) const;
    // Chooses a menu item as the user would (nothing happens when it is greyed).
    void chooseMenuItem(int id);

    // The client area: the widget the controls live on and paint() draws.
    QWidget* client() const;

protected:
    QWidget* controlParent() const override;
    void command(int /*id*/) override {}
    virtual void menuHighlight(int /*id*/) {}
    virtual void menuClosed() {}
    // Draws the client area's content over its background.
    virtual void paint(QPainter& /*painter*/) {}
    virtual void clientResized() {}
    // Asked before the window closes; false keeps it open.
    virtual bool canClose() { return true; }

    void closeEvent(QCloseEvent* event) override;

private:
    class Client;
    friend class Client;
    Client* client_;
    std::map<int, QAction*> menuItems_;
    int openMenus_ = 0;
};

} // namespace varno::ui
