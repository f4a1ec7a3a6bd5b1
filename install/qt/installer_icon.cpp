// SPDX-License-Identifier: MIT
#include "install/qt/installer_icon.h"

#include <QLabel>

namespace varno::install {

// Loads the icon from the compiled-in Qt resource, and wraps it in a parentless label that the
// caller's layout must adopt.
QIcon installerIcon() {
    return QIcon(QStringLiteral(":/varno.png"));
}

QLabel* installerIconLabel(int size) {
    auto* label = new QLabel;
    label->setPixmap(installerIcon().pixmap(size));
    label->setFixedSize(size, size);
    return label;
}

} // namespace varno::install
