// SPDX-License-Identifier: MIT
#include "install/qt/install_about_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "install/install_texts.h"
#include "install/qt/installer_icon.h"
#include "install/qt/qt_text.h"

namespace varno::install {

// Lays out a small dialog with the icon, two lines of fixed text centred beside it, and one
// default OK button. Clicking OK, or pressing Enter, accepts and so closes the dialog; the layout
// makes the dialog the parent and owner of the widgets.
InstallAboutDialog::InstallAboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(toQt(AboutCaption));
    auto* grid = new QGridLayout(this);
    grid->addWidget(installerIconLabel(32), 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(new QLabel(toQt(AboutProgram)), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(toQt(AboutVersion)), 1, 1, Qt::AlignHCenter);
    auto* ok = new QPushButton(toQt(OkButton));
    ok->setObjectName(QString::number(OkId));
    ok->setDefault(true);
    grid->addWidget(ok, 2, 0, 1, 2, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace varno::install
