// SPDX-License-Identifier: MIT
#pragma once
// InstallerWindow: the picture, the two headline lines, MAIN_MENU and the status line,
// and the hands the installation works through.
#include <QMainWindow>
#include <QPixmap>

#include "install/installation.h"

class QLabel;

namespace varno::install {

class InstallerWindow : public QMainWindow, public InstallerHands {
public:
    explicit InstallerWindow(Installation& installation);

    // The menu item of a MAIN_MENU command.
    QAction* command(int id) const;

    bool askFromTo(std::string& sourceDir, std::string& targetDir) override;
    bool askYesNo(std::string_view text) override;
    void showBox(BoxKind kind, std::string_view text, std::string_view caption) override;
    void beep() override;
    void repaint() override;
    void setWaitCursor(bool waiting) override;
    void showStatusLine(bool shown) override;
    void setStatus(std::string_view text) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addCommand(QMenu* menu, int id, std::string_view text, void (InstallerWindow::*run)());
    void exitInstaller();
    void startInstallation();
    void openHelp();
    void openAbout();
    void placeStatusLine();

    Installation& installation_;
    QWidget* canvas_;
    QLabel* status_;
};

} // namespace varno::install
