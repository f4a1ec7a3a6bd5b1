// SPDX-License-Identifier: MIT
#pragma once
// ABOUT_DIALOG.
#include <QDialog>

namespace varno::install {

class InstallAboutDialog : public QDialog {
public:
    explicit InstallAboutDialog(QWidget* parent);
};

} // namespace varno::install
