// SPDX-License-Identifier: MIT
#pragma once
// VARNOW's one top-level window: the title, the nine command buttons in their frame, the
// menu bar and the status bar. Every command goes to the MainProgram; the dialogs and
// windows that commands open are made here.
#include <QFont>
#include <functional>
#include <memory>

#include "shell/feature_host.h"
#include "shell/help_tracking_port.h"
#include "shell/main_program.h"
#include "ui/feature_windows.h"
#include "ui/screen_metrics.h"
#include "ui/window.h"

namespace varno {
class UserPort;
}
namespace varno::ui {
class PrintService;
}

namespace varno::shell {

class StatusBar;

class MainWindow : public ui::Window, public FeatureHost {
    Q_OBJECT
public:
    MainWindow(MainProgram& program, UserPort& port, const ui::ScreenMetrics& screen);
    ~MainWindow() override;

    // The set-up steps: loads the pool files and shows the settings in the menus. False
    // when the program must end (call shutDown, then leave).
    bool setUp();
    // Saves and writes the settings; runs once, however often it is called.
    void shutDown();

    StatusBar* statusBar() const { return statusBar_; }
    MainProgram& program() { return program_; }
    // The button of command id (101..108, 24340).
    QWidget* commandButton(int id) const { return control(id); }
    // The program's printer, for Printer Setup and every printout.
    ui::PrintService& printing() { return *printing_; }
    // Called after a command that confirmed new colours.
    void onColorsChanged(std::function<void(const ProgramColors&)> callback) {
        colorsChanged_ = std::move(callback);
    }
    // The font the title is drawn in.
    const QFont& titleFont() const { return titleFont_; }

    // FeatureHost
    FeatureResult openFeature(const FeatureRequest& request) override;
    void setWaitCursor(bool on) override;
    void closeMainWindow() override;
    void refreshMenus() override;

protected:
    void command(int id) override;
    void menuHighlight(int id) override;
    void menuClosed() override;
    void paint(QPainter& painter) override;
    void clientResized() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void placeButtons();
    int titleHeight() const;
    void applyColors();
    // Part 0 of the status bar follows the year and the pool's week.
    void showWeekText();

    MainProgram& program_;
    // Every dialog and window reaches the user through this, so help shown by any of
    // them is known at exit.
    HelpTrackingPort port_;
    ui::ScreenMetrics screen_;
    StatusBar* statusBar_ = nullptr;
    std::unique_ptr<ui::PrintService> printing_;
    ui::FeatureWindows features_;
    QFont titleFont_;
    std::function<void(const ProgramColors&)> colorsChanged_;
    bool hintShown_ = false;
    bool shutDown_ = false;
};

} // namespace varno::shell
