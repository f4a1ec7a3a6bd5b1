// SPDX-License-Identifier: MIT
#pragma once
// "ABOUT_DLG": name, version, the program icon and four lines about the running system;
// Shift+Ctrl and a click on the icon show a small hidden window.
#include <QLabel>

#include "shell/about_box.h"
#include "ui/dialog.h"

namespace varno::shell {

// The facts of the system this runs on.
PlatformFacts currentPlatform();

class EasterWindow : public QWidget {
    Q_OBJECT
public:
    explicit EasterWindow(QWidget* box);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class AboutDialog : public ui::Dialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent, const PlatformFacts& facts = currentPlatform());
    QLabel* icon() const { return icon_; }
    // Open while the hidden window shows; nullptr otherwise.
    EasterWindow* easterWindow() const { return easter_; }

protected:
    void setupDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* icon_ = nullptr;
    EasterWindow* easter_ = nullptr;
};

inline constexpr int AboutIconId = 100;

} // namespace varno::shell
