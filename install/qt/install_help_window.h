// SPDX-License-Identifier: MIT
#pragma once
// InstallHelpWindow: the fixed installation instructions, scrolled in both directions.
#include <QMainWindow>

namespace varno::install {

class InstallHelpWindow : public QMainWindow {
public:
    explicit InstallHelpWindow(QWidget* parent);
};

} // namespace varno::install
