// SPDX-License-Identifier: MIT
// The modeless window base: menu items by id, their commands and highlights, and
// controls on the client area.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <gtest/gtest.h>

#include "testing/qt/dialog_driver.h"
#include "ui/window.h"

namespace varno::ui {
namespace {

// Records what the Window base passes to its virtual hooks, so that the tests can act from outside
// and then compare the lists and counts. Menu items and controls are reached by the ids given in
// the constructor. Clicks and hand-emitted Qt signals lead to the hooks, and the test code never
// calls a hook directly.
class ProbeWindow : public Window {
public:
    ProbeWindow() : Window(nullptr, "PLAYER ROSTER MAINTENANCE") {
        file = addMenu("&File");
        addMenuItem(file, 351, "&Print");
        addMenuSeparator(file);
        addMenuItem(file, 24340, "E&xit");
        QMenu* options = addMenu("&Options");
        addMenuItem(options, 301, "&Use Point-Spread Feature", true);
        addButton(371, "&Add a New Player", true);
        resize(300, 300);
    }
    // Kept so that a test can emit this menu's own signals.
    QMenu* file;
    std::vector<int> commands, highlights;
    int paints = 0, closes = 0;
    // The answer canClose() gives, switched by the close test.
    bool allowClose = true;

protected:
    void command(int id) override { commands.push_back(id); }
    void menuHighlight(int id) override { highlights.push_back(id); }
    void menuClosed() override { ++closes; }
    void paint(QPainter&) override { ++paints; }
    bool canClose() override { return allowClose; }
};

TEST(Window, MenuItemsAreKnownByIdAndSendTheirCommands) {
    ProbeWindow w;
    w.show();
    EXPECT_EQ(w.caption(), "PLAYER ROSTER MAINTENANCE");
    EXPECT_EQ(w.menuItemText(351), "&Print");
    w.chooseMenuItem(351);
    w.enableMenuItem(24340, false);
    EXPECT_FALSE(w.isMenuItemEnabled(24340));
    w.chooseMenuItem(24340); // greyed: nothing
    w.checkMenuItem(301, true);
    EXPECT_TRUE(w.isMenuItemChecked(301));
    w.setMenuItemText(301, "Use Point-Spread Feature");
    EXPECT_EQ(w.menuItemText(301), "Use Point-Spread Feature");
    varno::testing::click(w, 371);
    // The menu item and the button arrive through the same command() hook, in the order used. The
    // greyed 24340 leaves no entry.
    EXPECT_EQ(w.commands, (std::vector<int>{351, 371}));

    // The signals are emitted by hand, so no menu has to open on screen. Showing and hiding
    // together add a single highlight of 0 and one menuClosed().
    emit w.menuItem(24340)->hovered();
    emit w.file->aboutToShow();
    emit w.file->aboutToHide();
    EXPECT_EQ(w.highlights, (std::vector<int>{24340, 0}));
    EXPECT_EQ(w.closes, 1);
}

TEST(Window, ClientPaintsThroughTheHookAndCloseCanBeRefused) {
    ProbeWindow w;
    w.show();
    w.client()->grab(); // paints the client through paint()
    EXPECT_GT(w.paints, 0);
    EXPECT_EQ(w.control(371)->parentWidget(), w.client());
    w.allowClose = false;
    // close() returns false when the window turns the close event down, so the same window can be
    // closed again below.
    EXPECT_FALSE(w.close());
    w.allowClose = true;
    EXPECT_TRUE(w.close());
}

} // namespace
} // namespace varno::ui
