// SPDX-License-Identifier: MIT
#pragma once
// FROMTO_DIALOG: where to install from and to.
#include <QDialog>
#include <string>

class QLineEdit;

namespace varno::install {

class FromToDialog : public QDialog {
public:
    FromToDialog(QWidget* parent, const std::string& sourceDir, const std::string& targetDir);
    std::string sourceDir() const;
    std::string targetDir() const;

private:
    QLineEdit* source_;
    QLineEdit* target_;
};

} // namespace varno::install
